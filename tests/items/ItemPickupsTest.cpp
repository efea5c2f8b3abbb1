/*
 * Drives pickups tick by tick through a small scene and checks what each tick does to their speed,
 * position and units. A pickup that has room in the player's list and the player within its radius
 * flies in, touches the player, fills open stacks, puts the rest into an empty entry and is then
 * destroyed, leaving a cloud with the number of units. Without enough room it lies still and
 * renews a reminder instead. The tests count frames exactly, because movement lags the speed by
 * one tick and joining lags the contact by one. Looped cases share one scene, so each clears away
 * what it left before the next begins.
 */
#include <vector>

#include "PickupFixture.hpp"

namespace furrow {
namespace {

using testing::PickupFixture;
using Slot = PickupFixture::Slot;
// An entry without a stack. Counts() reports it as -1, which keeps it apart from a stack that
// holds zero units.
constexpr Slot kEmpty{};

class ItemPickupsTest : public PickupFixture {};

// No frame runs between the drop and the checks, so both references must already be set when the
// pickup is created, not on its first tick.
TEST_F(ItemPickupsTest, OnCreationItFindsThePlayer) {
    const auto& pickup = *Drop("Tomato", 1, {2, 0, 0}).GetComponent<ItemPickups>();
    EXPECT_EQ(pickup.playerObject.Get(), playerObject);
    EXPECT_EQ(pickup.pScript.Get(), player);
}

// Speed is added after the step, so the first attracted tick stands still; speed then climbs by
// `acceleration` each tick until it has reached `maxSpeed` (and may pass it by the last addition).
TEST_F(ItemPickupsTest, TheFlightStartsFromRestAndGainsSpeedEveryTickUpToItsMaximum) {
    // With acceleration 3 and maximum 10 the speed goes 0, 3, 6, 9. Nine is still below 10, so one
    // more addition gives 12, and there it stays because the speed is not clamped.
    const struct {
        float acceleration, maxSpeed;
        std::vector<float> speeds;  // before each tick
    } cases[] = {
        {1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}},
        {3, 10, {0, 3, 6, 9, 12, 12}},
        {0.5f, 1, {0, 0.5f, 1, 1}},
    };
    for (const auto& c : cases) {
        GameObject& pickup = Drop("Tomato", 1, {2.75f, 0, 0});
        auto& flight = *pickup.GetComponent<ItemPickups>();
        flight.acceleration = c.acceleration;
        flight.maxSpeed = c.maxSpeed;
        for (size_t tick = 0; tick < c.speeds.size(); ++tick) {
            // The position and speed are read before the tick, since the step must use the speed
            // from before this tick's addition. Using the new speed would already move the pickup
            // on tick 0.
            const float x = pickup.Position().x;
            ASSERT_EQ(flight.CurrentSpeed(), c.speeds[tick]) << c.acceleration << " tick " << tick;
            Frames(1);
            EXPECT_EQ(pickup.Position().x, x - c.speeds[tick] * kDt) << c.acceleration << " tick " << tick;
        }
        scene->Destroy(&pickup);
        Frames(1);
    }
}

// Distance is measured in x and y only, and the player must be strictly inside the radius.
TEST_F(ItemPickupsTest, OnlyAPlayerStrictlyWithinTheRadiusDrawsThePickupIn) {
    // The radius is 3 in these cases. The diagonal pair shows that the true distance counts, not
    // each axis alone: (2.2, 2.2) is about 3.11 away and stays, while (2, 2) is about 2.83 away
    // and is drawn.
    const struct {
        Vector3 at;
        bool drawn;
    } cases[] = {
        {{3, 0, 0}, false},     // exactly at the radius
        {{0, -3, 0}, false},    //
        {{2.99f, 0, 0}, true},  //
        {{0, 2, 40}, true},     // far above or below counts for nothing
        {{2.2f, 2.2f, 0}, false}, {{2, 2, 0}, true},
    };
    for (const auto& c : cases) {
        GameObject& pickup = Drop("Tomato", 1, c.at);
        // Three ticks are needed to see movement as well as speed: the steps are taken at speeds
        // 0, 1 and 2, and the speed then reads 3.
        Frames(3);
        const Vector3 moved = pickup.Position();
        EXPECT_EQ(pickup.GetComponent<ItemPickups>()->CurrentSpeed(), c.drawn ? 3 : 0)
            << c.at.x << "," << c.at.y;
        EXPECT_EQ(moved != c.at, c.drawn) << c.at.x << "," << c.at.y;
        scene->Destroy(&pickup);
        Frames(1);
    }
}

TEST_F(ItemPickupsTest, LeavingTheRadiusStopsThePickupAndComingBackStartsItFromRestAgain) {
    GameObject& pickup = Drop("Tomato", 1, {2.5f, 0, 0});
    const auto& flight = *pickup.GetComponent<ItemPickups>();
    Frames(4);
    EXPECT_EQ(flight.CurrentSpeed(), 4);

    playerObject->SetPosition({-10, 0, 0});
    Frames(1);
    EXPECT_EQ(flight.CurrentSpeed(), 0);
    // Taken after the tick that reset the speed, so the two frames that follow must leave the
    // pickup exactly here.
    const Vector3 restingAt = pickup.Position();
    Frames(2);
    EXPECT_EQ(pickup.Position(), restingAt);

    playerObject->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(pickup.Position(), restingAt) << "the first tick back in reach stands";
    EXPECT_EQ(flight.CurrentSpeed(), 1);
}

// A pickup of no units flies all the way but is never collected, so its landing can be watched.
TEST_F(ItemPickupsTest, ItLandsExactlyOnThePlayersSpotAtDepthZeroAndAnEmptyPickupStaysThere) {
    // The start is about 1.94 away from the player, within reach. The uneven coordinates make an
    // exact landing a real check: the last step has to end on the player's spot, not pass over it.
    playerObject->SetPosition({0.3f, 0.7f, 0});
    GameObject& pickup = Drop("Tomato", 0, {1.9f, -0.4f, 2});
    int ticks = 0;
    while (pickup.Position() != Vector3{0.3f, 0.7f, 0} && ticks < 200) {
        Frames(1);
        ++ticks;
        // Holds from the first tick on, even though that tick has speed 0: the depth drops from 2
        // to 0 at once and is not part of the gradual flight.
        EXPECT_EQ(pickup.Position().z, 0);
    }
    EXPECT_LT(ticks, 200) << "never landed on the player";
    Frames(30);
    EXPECT_EQ(pickup.Position(), (Vector3{0.3f, 0.7f, 0}));
    EXPECT_TRUE(pickup.GetComponent<ItemPickups>()->hasTouchedPlayer) << "and it is still there";
    EXPECT_EQ(Counts(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(Clouds().empty());
}

TEST_F(ItemPickupsTest, ItTouchesThePlayerWhileTheirShapesMeetAndNoOtherBody) {
    // The villager has a body and a collider of its own that overlap the pickup, so a contact is
    // possible here and only the question of whose body it is keeps the flag false.
    GameObject& villager = scene->CreateObject("Villager");
    villager.SetPosition({2, 0, 0});
    villager.AddComponent<Rigidbody2D>();
    villager.AddComponent<BoxCollider2D>();
    GameObject& pickup = Drop("Tomato", 0, {2, 0.25f, 0});
    auto& flight = *pickup.GetComponent<ItemPickups>();
    // The distance must be strictly less than the radius, so with a radius of 0 no distance counts
    // as within reach. Any change of the flag then comes from moving the player.
    flight.pickUpRadius = 0;  // lies still
    Frames(2);
    EXPECT_FALSE(flight.hasTouchedPlayer) << "a body that is not the player";

    playerObject->SetPosition({2, -0.2f, 0});
    Frames(1);
    EXPECT_TRUE(flight.hasTouchedPlayer);
    playerObject->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_FALSE(flight.hasTouchedPlayer);
}

TEST_F(ItemPickupsTest, WithoutRoomForAllOfItThePickupStaysStopsCollectingAndSaysInventoryFull) {
    const struct {
        const char* why;
        std::vector<Slot> slots;
        int units;
        // The free units over all entries. In the last case 5 - 2 and 5 - 4 give 3 + 1 = 4, one
        // fewer than the 5 carried.
        int room;
    } cases[] = {
        {"no empty slot and no stack of it", {{"Corn", 3}, {"Ore", 5, 5}}, 1, 0},
        {"only a full stack of it", {{"Ore", 5, 5}}, 1, 0},
        {"open stacks hold fewer than it carries", {{"Ore", 2, 5}, {"Ore", 4, 5}, {"Corn", 1}}, 5, 4},
    };
    for (const auto& c : cases) {
        Inventory(c.slots);
        GameObject& pickup = Drop("Ore", c.units, {1, 0, 0}, 5);
        const auto& flight = *pickup.GetComponent<ItemPickups>();
        EXPECT_EQ(flight.MaxItemsThatCanBeAdded(), c.room) << c.why;
        // Cleared for each case, so that the 5 read below must come from this pickup and not from
        // the case before.
        reminder->onCounter = 0;
        Frames(4);
        EXPECT_EQ(pickup.Position(), (Vector3{1, 0, 0})) << c.why;
        EXPECT_EQ(flight.CurrentSpeed(), 0) << c.why;
        EXPECT_FALSE(Collects(pickup)) << c.why;
        EXPECT_EQ(reminder->message, "Inventory Full") << c.why;
        EXPECT_EQ(reminder->onCounter, 5) << c.why << ": renewed every tick";
        // Even when 4 of the 5 units would fit, a pickup that has not reached the player hands
        // over none of them.
        EXPECT_EQ(CountOf(pickup), c.units) << c.why;
        scene->Destroy(&pickup);
        Frames(1);
    }
}

TEST_F(ItemPickupsTest, OnceThereIsRoomItCollectsAgainFliesInAndJoins) {
    Inventory({{"Corn", 3}, {"Ore", 5, 5}});
    GameObject& pickup = Drop("Ore", 2, {1, 0, 0}, 5);
    const Ref<GameObject> lying(&pickup);
    Frames(3);
    ASSERT_FALSE(Collects(pickup));

    // Frees entry 0, which the pickup must notice by itself on its next tick; nothing tells it
    // that the list changed.
    ItemStacks::Empty(player->inventoryList, 0);
    Frames(1);
    EXPECT_TRUE(Collects(pickup));
    EXPECT_EQ(pickup.Position(), (Vector3{1, 0, 0})) << "it starts from rest";
    Frames(20);
    // The stack of 5 is full, so both units start a new stack in the entry that was just emptied.
    EXPECT_EQ(Counts(), (std::vector<int>{2, 5}));
    EXPECT_EQ(Clouds(), (std::vector<std::string>{"+2"}));
    EXPECT_FALSE(lying) << "the pickup is used up";
}

// A pickup on the player joins on its second tick: the contact begins after the first.
TEST_F(ItemPickupsTest, UnitsFillOpenStacksInListOrderThenStartANewStackInTheFirstEmptySlot) {
    // Open stacks are filled before any new stack is made, wherever the empty entry lies. In the
    // fourth case the open stack at index 2 takes 3 units, and only the last one goes into the
    // empty entry at index 1. The cloud shows the whole amount even when it was split, as in 1 + 2
    // giving "+3".
    const struct {
        const char* why;
        std::vector<Slot> slots;
        int units, max;
        std::vector<int> after;
        const char* cloud;
    } cases[] = {
        {"a stack 1 short and an empty slot further on",
         {{"Corn", 5}, {"Ore", 998}, kEmpty, kEmpty},
         3,
         999,
         {5, 999, 2, -1},
         "+3"},
        {"one stack takes it all", {{"Ore", 10}, kEmpty}, 5, 999, {15, -1}, "+5"},
        {"the earlier of two open stacks first", {{"Ore", 3, 5}, {"Ore", 1, 5}}, 4, 5, {5, 3}, "+4"},
        {"full stacks are passed; the new stack goes before a later open one",
         {{"Ore", 5, 5}, kEmpty, {"Ore", 2, 5}},
         4,
         5,
         {5, 1, 5},
         "+4"},
        {"a new stack is not capped by the item's maximum", {kEmpty}, 7, 5, {7}, "+7"},
        {"a stack over its maximum takes nothing", {{"Ore", 7, 5}, kEmpty}, 2, 5, {7, 2}, "+2"},
        {"names differ in case", {{"ore", 3}, kEmpty}, 2, 999, {3, 2}, "+2"},
    };
    for (const auto& c : cases) {
        Inventory(c.slots);
        const std::vector<int> before = Counts();
        const Ref<GameObject> pickup(&Drop("Ore", c.units, {0, 0, 0}, c.max));
        Frames(1);
        EXPECT_EQ(Counts(), before) << c.why << ": the first tick only begins the contact";
        Frames(1);
        EXPECT_FALSE(pickup) << c.why << ": used up on the second tick";
        EXPECT_EQ(Counts(), c.after) << c.why;
        EXPECT_EQ(Clouds(), (std::vector<std::string>{c.cloud})) << c.why;
        // Clouds are root objects of their own and outlive the pickup. Left in place, they would
        // show up in the next case's list of clouds.
        for (const GameObject* root : scene->Roots())
            if (root->name == "PickUpCloud") scene->Destroy(const_cast<GameObject*>(root));
        Frames(1);
    }
}

TEST_F(ItemPickupsTest, ANewStackIsAHiddenCopyOfThePickupItself) {
    Inventory({kEmpty, kEmpty});
    GameObject& pickup = Drop("Ore", 3, {0, 0, 0});
    const Ref<GameObject> lying(&pickup);
    // Changed on this one pickup only, so finding the text in the stack proves that the stack was
    // copied from the pickup and not made afresh from a template.
    pickup.GetComponent<InventoryItemDescription>()->itemDescription = "dug up this morning";
    Frames(3);
    const GameObject* stack = player->inventoryList[0].Get();
    ASSERT_NE(stack, nullptr);
    EXPECT_FALSE(stack->activeSelf());
    EXPECT_EQ(stack->Position(), kInventorySpot);
    EXPECT_EQ(stack->GetComponent<InventoryItemDescription>()->itemDescription, "dug up this morning");
    EXPECT_EQ(stack->GetComponent<InventoryItemDescription>()->itemCount, 3);
    EXPECT_FALSE(lying);
}

// Two pickups reach the player together; the first takes the room, the second gives what still
// fits, keeps the rest and waits.
TEST_F(ItemPickupsTest, APickupThatMeetsTooLittleRoomAfterTouchingGivesWhatFitsAndStays) {
    // There is room for 4, so each pickup of 3 fits when looked at alone. The first brings the
    // stack from 1 to 4; the second then gives 1, reaches the maximum of 5 and keeps 2.
    Inventory({{"Ore", 1, 5}, {"Corn", 1}});
    const Ref<GameObject> first(&Drop("Ore", 3, {0, 0, 0}, 5));
    GameObject& second = Drop("Ore", 3, {0, 0, 0}, 5);
    const Ref<GameObject> waiting(&second);
    Frames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Counts(), (std::vector<int>{5, 1}));
    EXPECT_EQ(CountOf(second), 2);
    EXPECT_FALSE(Collects(second));
    EXPECT_EQ(reminder->message, "Inventory Full");
    EXPECT_EQ(Clouds(), (std::vector<std::string>{"+3"})) << "no cloud for units that stay";
    Frames(10);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(CountOf(second), 2);
}

TEST_F(ItemPickupsTest, APickupWaitsForItsDropFlightToLandBeforeFlyingOrJoining) {
    GameObject& pickup = Drop("Ore", 2, {0, 0, 0});
    const Ref<GameObject> lying(&pickup);
    auto& drop = pickup.AddComponent<BezierCurveMovement>();
    // All three points are the same, so the flight holds the pickup at (1, 0). That is within
    // reach of the player, which leaves the unfinished flight as the only reason for it not to be
    // drawn in.
    drop.a = drop.b = drop.c = {1, 0};
    drop.startMovement = true;
    int ticks = 0;
    while (drop.startMovement && ticks < 100) {
        Frames(1);
        ++ticks;
        EXPECT_EQ(pickup.Position(), (Vector3{1, 0, 0})) << "only the flight moves it";
        EXPECT_EQ(pickup.GetComponent<ItemPickups>()->CurrentSpeed(), 0);
    }
    Frames(1);
    EXPECT_EQ(pickup.Position(), (Vector3{1, 0, 0})) << "the first tick after landing stands";
    Frames(30);
    EXPECT_FALSE(lying);
    EXPECT_EQ(Counts(), (std::vector<int>{2, -1, -1, -1}));
}

TEST_F(ItemPickupsTest, APickupOnTheFlightDoesNotJoinEvenWhileTouchingThePlayer) {
    GameObject& pickup = Drop("Ore", 2, {0, 0, 0});
    auto& drop = pickup.AddComponent<BezierCurveMovement>();
    drop.speed = 1;  // a 1 s flight that stays on the player
    drop.a = drop.b = drop.c = {0, 0};
    drop.startMovement = true;
    Frames(20);
    // The contact is recorded during the flight, but the units wait. Once the flight ends they
    // join without the player having to step away and touch the pickup again.
    EXPECT_TRUE(pickup.GetComponent<ItemPickups>()->hasTouchedPlayer);
    EXPECT_EQ(Counts(), (std::vector<int>{-1, -1, -1, -1}));
    Frames(60);
    EXPECT_EQ(Counts(), (std::vector<int>{2, -1, -1, -1}));
}

TEST_F(ItemPickupsTest, WithThePlayerGoneAPickupLiesStill) {
    // One unit of distance is well within reach, so the pickup would fly if the player were still
    // there. Its reference to the destroyed player has to be checked on every tick.
    GameObject& pickup = Drop("Ore", 2, {1, 0, 0});
    scene->Destroy(playerObject);
    Frames(5);
    EXPECT_EQ(pickup.Position(), (Vector3{1, 0, 0}));
}

}  // namespace
}  // namespace furrow
