/*
 * Exercises the player's inventory, energy and pickup display by setting state directly and
 * reading the result back. A test sizes the list with Slots, fills it with Hold, then selects an
 * index through currentEquipedItem. The string queries, the energy bar and the pickup cloud answer
 * at once, whereas the held-item icon follows only after Frames has run a tick. That difference
 * decides where a Frames call is needed before a check.
 */
#include "EquipmentFixture.hpp"

namespace furrow {
namespace {

using testing::EquipmentFixture;

class PlayerEquipmentTest : public EquipmentFixture {
protected:
    // Bundles the three equipped-item answers so that one comparison covers them all; the stream
    // operator makes a failed check print the three strings.
    struct Names {
        std::string name, type, journal;
        friend bool operator==(const Names&, const Names&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Names& n) {
            return out << n.name << " / " << n.type << " / " << n.journal;
        }
    };
    Names Equipped() const {
        return {player->Name_EquippedItem(), player->Type_EquippedItem(), player->JournalName_EquippedItem()};
    }
    // Lower-case "null" means that no stack could be read. It differs from the "Null" journal
    // name, which the equipped hoe gives.
    static inline const Names kNull{"null", "null", "null"};
};

TEST_F(PlayerEquipmentTest, TheEquippedQueriesReadTheEquippedStack) {
    Slots(3);
    // Hold fills slots from the front, so the hoe lands at index 0 and the seeds at index 1.
    Hold(*hoe, 1);
    Hold(*seeds, 4);
    player->currentEquipedItem = 1;
    EXPECT_EQ(Equipped(), (Names{"TomatoSeeds", "Seeds", "TomatoSeeds"}));
    player->currentEquipedItem = 0;
    EXPECT_EQ(Equipped(), (Names{"StoneHoe", "Hoe", "Null"}));
}

TEST_F(PlayerEquipmentTest, NothingEquippedAnIndexPastTheListOrAnEmptySlotAnswersNull) {
    // Each row gives the list size, the number of stacks held and the selected index. The -1 row
    // matters because a negative index turns into a huge one when converted to an unsigned type.
    const struct {
        size_t slots, held;
        int equipped;
    } cases[] = {
        {0, 0, PlayerScript::kNothingEquipped},
        {10, 0, PlayerScript::kNothingEquipped},
        {10, 10, PlayerScript::kNothingEquipped},
        {3, 2, PlayerScript::kNothingEquipped},
        {3, 3, 3},  // one past the end
        {3, 1, 2},  // an empty slot
        {3, 3, -1},
    };
    for (const auto& c : cases) {
        // Slots has to hand back empty slots each time: the {3, 1, 2} row expects slot 2 to be
        // empty although the row before it filled all three.
        Slots(c.slots);
        for (size_t i = 0; i < c.held; ++i) Hold(*seeds, 1);
        player->currentEquipedItem = c.equipped;
        EXPECT_EQ(Equipped(), kNull) << c.slots << " slots, " << c.held << " held, " << c.equipped;
    }
}

TEST_F(PlayerEquipmentTest, UsingTheLastSeedEmptiesTheSlotWhichStaysSelectedAndTheIconEmptiesNextTick) {
    Slots(3);
    Hold(*hoe, 1);
    GameObject& packet = Hold(*seeds, 2);
    player->currentEquipedItem = 1;
    // This tick gives the icon the seeds picture, the known state against which the later delay is
    // measured.
    Frames(1);
    EXPECT_EQ(icon->sprite, &seedsPicture);

    // The packet starts with 2 units, so this call leaves 1 and the next one empties the slot.
    // After that the checks go through the list and no longer touch packet.
    player->DecrementInventoryConsumables();
    EXPECT_EQ(packet.GetComponent<InventoryItemDescription>()->itemCount, 1);
    EXPECT_EQ(player->Type_EquippedItem(), "Seeds");
    player->DecrementInventoryConsumables();
    EXPECT_FALSE(player->inventoryList[1]);
    EXPECT_EQ(player->currentEquipedItem, 1) << "the emptied slot stays selected";
    EXPECT_EQ(player->Type_EquippedItem(), "null");
    EXPECT_TRUE(player->inventoryList[0]) << "other slots keep their stacks";
    EXPECT_EQ(icon->sprite, &seedsPicture) << "the icon changes on the tick, not at once";
    Frames(1);
    EXPECT_EQ(icon->sprite, &emptyPicture);
}

TEST_F(PlayerEquipmentTest, TheIconShowsTheEquippedPictureButHoldsItThroughAHarvest) {
    Slots(2);
    Hold(*seeds, 3);
    Hold(*hoe, 1);
    Frames(1);
    EXPECT_EQ(icon->sprite, &emptyPicture) << "nothing equipped";
    player->currentEquipedItem = 0;
    Frames(1);
    EXPECT_EQ(icon->sprite, &seedsPicture);

    // The harvest begins before the selection changes, so the icon still has the seeds picture to
    // hold on to. Three frames show that the change is held back, not merely one tick late.
    player->SetAnimations("Harvest");
    player->currentEquipedItem = 1;
    Frames(3);
    EXPECT_EQ(icon->sprite, &seedsPicture) << "the harvest keeps the picture it began with";
    player->currentEquipedItem = PlayerScript::kNothingEquipped;
    Frames(1);
    EXPECT_EQ(icon->sprite, &seedsPicture);

    player->SetAnimations("Idle");
    player->currentEquipedItem = 1;
    Frames(1);
    EXPECT_EQ(icon->sprite, &hoePicture);
}

TEST_F(PlayerEquipmentTest, TheIconGoesBehindWhileThePlayerStandsBehindATreeTop) {
    // The flag is set by hand, so the test needs no tree or collider.
    player->isCollidingWithObstacle = true;
    Frames(1);
    EXPECT_EQ(icon->sortingOrder, -1);
    player->isCollidingWithObstacle = false;
    Frames(1);
    EXPECT_EQ(icon->sortingOrder, 1);
}

TEST_F(PlayerEquipmentTest, TheFirstEmptySlotOr5000WhenEveryOneIsTaken) {
    // kNothingEquipped also serves as the answer for no free slot, so callers must compare with it
    // before using the result as an index.
    EXPECT_EQ(player->GetEmptyInventorySlot(), PlayerScript::kNothingEquipped) << "no slots at all";
    Slots(3);
    EXPECT_EQ(player->GetEmptyInventorySlot(), 0);
    Hold(*seeds, 1);
    Hold(*hoe, 1);
    EXPECT_EQ(player->GetEmptyInventorySlot(), 2);
    // Slots 0 and 2 are now both empty, and the lower index must win. The two Hold calls below
    // fill both gaps.
    player->inventoryList[0].Reset();
    EXPECT_EQ(player->GetEmptyInventorySlot(), 0) << "the earliest gap";
    Hold(*seeds, 1);
    Hold(*hoe, 1);
    EXPECT_EQ(player->GetEmptyInventorySlot(), PlayerScript::kNothingEquipped);
}

TEST_F(PlayerEquipmentTest, AnInventoryCopyIsAHiddenCopyWithNoUnitsAtTheInventorySpot) {
    GameObject* copy = player->InstantiateInventory(*seeds);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->Position(), kInventorySpot);
    const auto* record = copy->GetComponent<InventoryItemDescription>();
    EXPECT_EQ(record->itemCount, 0);
    EXPECT_EQ(record->itemName, "TomatoSeeds");
    EXPECT_EQ(record->itemSprite, &seedsPicture);
    EXPECT_EQ(seeds->GetComponent<InventoryItemDescription>()->itemCount, 7) << "the template is unchanged";

    // A stack copied from a live object leaves the original as it was.
    copy->GetComponent<InventoryItemDescription>()->itemCount = 4;
    // The source is now the live copy holding 4 units. The new stack must start at 0 without the
    // reset reaching back to the source.
    GameObject* again = player->InstantiateInventory(*copy);
    EXPECT_EQ(again->GetComponent<InventoryItemDescription>()->itemCount, 0);
    EXPECT_EQ(copy->GetComponent<InventoryItemDescription>()->itemCount, 4);
}

TEST_F(PlayerEquipmentTest, EnergyNeverGoesBelowZeroAndTheBarShowsItsShare) {
    // A fill of 0.45 for 45 energy implies a maximum of 100. The -2 row shows that energy already
    // below zero is raised to 0 as well.
    const struct {
        float energy, cost, after, fill;
    } cases[] = {
        {3, 5, 0, 0},        {5, 5, 0, 0},      {0, 5, 0, 0}, {-2, 5, 0, 0},
        {50, 5, 45, 0.45f},  {40, 0, 40, 0.4f},  // a reduction of 0 only refreshes the bar
        {100, 2, 98, 0.98f},
    };
    for (const auto& c : cases) {
        player->playerCurrentEnergy = c.energy;
        // No row expects a fill of 0.5, so a bar that was not refreshed fails the check.
        bar->fillAmount = 0.5f;
        player->ReducePlayerEnergy(c.cost);
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, c.after) << c.energy << " - " << c.cost;
        EXPECT_FLOAT_EQ(bar->fillAmount, c.fill) << c.energy << " - " << c.cost;
    }
}

TEST_F(PlayerEquipmentTest, ASpentOutPlayerStaysAtZero) {
    player->playerCurrentEnergy = 3;
    player->ReducePlayerEnergy(5);
    player->ReducePlayerEnergy(5);
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
}

TEST_F(PlayerEquipmentTest, TheBarShowsTheStartingEnergyFromTheFirstFrame) {
    player->playerCurrentEnergy = 30;
    // ReducePlayerEnergy is not called here, so the tick alone must bring the bar to 30 / 100.
    Frames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.3f);
}

TEST_F(PlayerEquipmentTest, LowEnergyShowsNoEnergyForFiveSeconds) {
    player->CallLowEnergyMessage();
    // Read before any frame runs, so the 5 is exactly what the call set.
    EXPECT_FLOAT_EQ(reminder->onCounter, 5);
    Frames(1);
    EXPECT_EQ(message->text, "No Energy");
}

TEST_F(PlayerEquipmentTest, ThePickUpCloudCountsTheUnitsThatJoinedAndRisesFromThePickup) {
    // The pickup's own count is what is left of it, which says nothing of what joined.
    GameObject& pickup = scene->Instantiate(*seeds, {3, 4, 0});
    // No row expects "+2", so a label taken from the pickup's own count would fail.
    pickup.GetComponent<InventoryItemDescription>()->itemCount = 2;
    const struct {
        int joined;
        const char* label;
    } cases[] = {{0, "+1"}, {-4, "+1"}, {1, "+1"}, {5, "+5"}, {12, "+12"}};
    // The label never falls below one: 0 and -4 both give "+1", while 5 gives "+5".
    for (const auto& c : cases) {
        player->CreatePickUpCloud(pickup, c.joined);
        // The cloud just made is expected as the last root object; the name check below confirms
        // that before its children are read.
        GameObject* made = scene->Roots().back();
        ASSERT_EQ(made->name, "PickUpCloud");
        EXPECT_FALSE(made->isTemplate());
        EXPECT_EQ(made->Position(), (Vector3{3, 4, 0}));
        EXPECT_EQ(made->Child(0)->Child(1)->GetComponent<Label>()->text, c.label) << c.joined;
        EXPECT_EQ(made->Child(0)->Child(0)->GetComponent<SpriteRenderer>()->sprite, &seedsPicture);
        const auto* rise = made->GetComponent<MoveObjectScript>();
        // The rise runs from the pickup's position to one unit above it, with z dropped.
        EXPECT_EQ(rise->startPos, (Vector2{3, 4}));
        EXPECT_EQ(rise->endPos, (Vector2{3, 5}));
    }
}

}  // namespace
}  // namespace furrow
