// The pier's fish traps: what each state shows, the fish a full trap gives (from the list its bait
// filled it from) and where it lands, and taking a set trap up again.
#include "objects/FishTrapScript.hpp"

#include <array>
#include <string>

#include "items/InventoryItemDescription.hpp"
#include "objects/PierParent.hpp"
#include "platform/Collider2D.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/Random.hpp"
#include "platform/SpriteRenderer.hpp"
#include "presentation/BezierCurveMovement.hpp"
#include "save/FishTrapRecord.hpp"

namespace furrow {
namespace {

// One trap spot in the water beside a pier, the player on the pier, the trap item and three catch
// lists of four fish each, named after their list and rank ("Basic0" is the commonest basic fish).
class FishTrapTest : public testing::EngineFixture {
protected:
    // The pier's area is 4 by 1 around kOnPier, so it covers 4.5 to 8.5 across and 2 to 3 up. The
    // trap, at height 3.5, and kAshore both lie outside it.
    static constexpr Vector3 kTrapAt{6.5f, 3.5f, 0};
    static constexpr Vector3 kOnPier{6.5f, 2.5f, 0};
    static constexpr Vector3 kAshore{1.5f, 0.5f, 0};
    // The order matters: position 0, 1 and 2 match the lists Catch returns and the states Full1,
    // Full2 and Full3.
    static constexpr std::array<const char*, 3> kLists{"Basic", "Medium", "Rare"};

    FishTrapTest() {
        // Runs on every load, so the pier, player and trap pointers always refer to the newest
        // scene. The pier is made first because the trap is handed a pointer to it.
        build = [this](Scene& s) {
            GameObject& pierArea = s.CreateObject("PierArea");
            pierArea.SetPosition(kOnPier);
            auto& area = pierArea.AddComponent<BoxCollider2D>();
            area.size = {4, 1};
            area.isTrigger = true;
            pier = &pierArea.AddComponent<PierParent>();

            GameObject& p = s.CreateObject("Player");
            p.tag = "Player";
            p.SetPosition(kOnPier);
            p.AddComponent<Rigidbody2D>();
            p.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
            player = &p;

            GameObject& spot = s.CreateObject("FishTrap");
            spot.tag = FishTrapScript::kTag;
            spot.SetPosition(kTrapAt);
            spot.AddComponent<SpriteRenderer>();
            trap = &spot.AddComponent<FishTrapScript>();
            trap->pParent = pier;
            for (const Sprite& sprite : shows) trap->statusSprites.push_back(&sprite);
            trap->fishTrapTemplate = &Item(s, "FishTrap");
            for (size_t list = 0; list < kLists.size(); ++list)
                for (int rank = 0; rank < 4; ++rank)
                    Catch(list).push_back(&Item(s, kLists[list] + std::to_string(rank)));
        };
    }

    static GameObject& Item(Scene& s, const std::string& name) {
        GameObject& item = s.CreateTemplate(name);
        item.AddComponent<InventoryItemDescription>().itemName = name;
        return item;
    }
    // Returns a reference into the current trap, so the trap must exist before the first call. Any
    // index other than 0 or 1 means the rare list.
    std::vector<Ref<GameObject>>& Catch(size_t list) {
        return list == 0 ? trap->basicFishes : list == 1 ? trap->mediumFishes : trap->rareFishes;
    }
    // The items thrown since the last call, by name, in the order they were made.
    std::vector<std::string> Thrown() {
        std::vector<std::string> names;
        const auto& objects = engine.activeScene()->objects();
        // New objects are added at the end of the scene's list, so everything from position seen
        // onward was made since the last call. Templates are skipped because they are patterns,
        // not thrown items.
        for (size_t i = seen; i < objects.size(); ++i)
            if (!objects[i]->isTemplate()) names.push_back(objects[i]->name);
        seen = objects.size();
        return names;
    }
    Scene& LoadPier() {
        Scene& s = Load();
        // Starts the count after the level's own objects; without this the player, the pier and
        // the trap would be reported as thrown.
        seen = s.objects().size();
        return s;
    }
    // Reads the sprite without a null check, so a tick must have given the trap a picture first.
    std::string Shown() const { return trap->gameObject().GetComponent<SpriteRenderer>()->sprite->name; }

    // One picture per display index.
    std::array<Sprite, 7> shows{Sprite{"spot"}, Sprite{"set"},  Sprite{"paste"}, Sprite{"maggot"},
                                Sprite{"worm"}, Sprite{"full"}, Sprite{"hidden"}};
    PierParent* pier = nullptr;
    GameObject* player = nullptr;
    FishTrapScript* trap = nullptr;
    size_t seen = 0;
};

struct ShowCase {
    const char* status;
    bool onPier;
    size_t index;
};
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << '"' << c.status << '"' << (c.onPier ? " on the pier" : " from afar");
}

class ShowCases : public ::testing::TestWithParam<ShowCase> {};

// DisplayIndex is a static function of the state and the player's place, so these cases need no
// scene.
TEST_P(ShowCases, PickTheDisplayIndex) {
    EXPECT_EQ(FishTrapScript::DisplayIndex(GetParam().status, GetParam().onPier), GetParam().index);
}

// The player's place changes the answer for Empty, 0 on the pier and 6 away from it, but not for
// Placed, which gives 1 both times.
INSTANTIATE_TEST_SUITE_P(States, ShowCases,
                         ::testing::Values(ShowCase{"Empty", true, 0}, ShowCase{"Empty", false, 6},
                                           ShowCase{"Placed", true, 1}, ShowCase{"Placed", false, 1},
                                           ShowCase{"Paste", false, 2}, ShowCase{"Maggot", true, 3},
                                           ShowCase{"Worm", false, 4}, ShowCase{"Full1", false, 5},
                                           ShowCase{"Full2", true, 5}, ShowCase{"Full3", false, 5},
                                           // States nobody knows, compared exactly, hide the trap.
                                           ShowCase{"empty", true, 6}, ShowCase{"Full4", true, 6},
                                           ShowCase{"", true, 6}));

TEST_F(FishTrapTest, AFreeSpotShowsItsMarkerOnlyWhileThePlayerIsOnThePier) {
    LoadPier();
    // Two ticks are needed: the contact with the pier begins after the first, and the trap can
    // show it on the second.
    Frames(2);
    EXPECT_TRUE(pier->isInside);
    EXPECT_EQ(Shown(), "spot");
    player->SetPosition(kAshore);
    Frames(2);
    EXPECT_FALSE(pier->isInside);
    EXPECT_EQ(Shown(), "hidden");
    trap->currentStatus = "Worm";
    Frames(1);
    EXPECT_EQ(Shown(), "worm") << "a set trap shows wherever the player is";
    player->SetPosition(kOnPier);
    Frames(2);
    EXPECT_EQ(Shown(), "worm");
}

TEST_F(FishTrapTest, OnlyThePlayerCountsAsOnThePier) {
    Scene& s = LoadPier();
    // The player has to leave first; otherwise isInside would be true because of the player and
    // prove nothing about the walker.
    player->SetPosition(kAshore);
    Frames(2);
    GameObject& walker = s.CreateObject("Walker");
    walker.SetPosition(kOnPier);
    walker.AddComponent<Rigidbody2D>();
    walker.AddComponent<BoxCollider2D>();
    Frames(2);
    EXPECT_FALSE(pier->isInside);
}

TEST_F(FishTrapTest, AnIndexPastThePicturesLeavesThePictureAsItIs) {
    LoadPier();
    Frames(2);  // the pier's contact begins after the first tick
    // Leaves pictures 0 to 2, while Full2 asks for index 5. The trap must keep the marker it
    // already shows rather than read past the end.
    trap->statusSprites.resize(3);
    trap->currentStatus = "Full2";
    Frames(1);
    EXPECT_EQ(Shown(), "spot");
    trap->SetSpriteOfFishTrap(99);
    EXPECT_EQ(Shown(), "spot");
}

// Eleven catch rolls times four rare rolls make the 44 pairs, and the four counts add up to it: 23
// + 12 + 8 + 1. Only roll 10 with rare roll 1 gives index 3; roll 10 with rare roll 2 drops right
// back to index 0, not to the next rarest.
TEST(FishCatchTest, TheFortyFourRollPairsGiveTheCommonestFishOftenestAndTheRarestOnce) {
    std::array<int, 4> fish{};
    for (int roll = 1; roll < FishTrapScript::kCatchRollEnd; ++roll)
        for (int rare = 1; rare < FishTrapScript::kRareRollEnd; ++rare)
            ++fish[FishTrapScript::CatchIndex(roll, rare)];
    EXPECT_EQ(fish, (std::array<int, 4>{23, 12, 8, 1}));
    EXPECT_EQ(FishTrapScript::CatchIndex(10, 1), 3u);
    EXPECT_EQ(FishTrapScript::CatchIndex(10, 2), 0u);
    EXPECT_EQ(FishTrapScript::CatchIndex(11, 1), 0u);
    EXPECT_EQ(FishTrapScript::CatchIndex(5, 4), 1u);
    EXPECT_EQ(FishTrapScript::CatchIndex(9, 3), 2u);
}

TEST_F(FishTrapTest, EachFullStateDrawsFromItsOwnListAndLeavesTheTrapSet) {
    const std::array<const char*, 3> full{"Full1", "Full2", "Full3"};
    for (size_t list = 0; list < full.size(); ++list) {
        SCOPED_TRACE(full[list]);
        LoadPier();
        for (int i = 0; i < 30; ++i) {
            // A harvest leaves the trap Placed, so the full state has to be set again before each
            // one.
            trap->currentStatus = full[list];
            trap->HarvestFishes();
            const std::vector<std::string> thrown = Thrown();
            ASSERT_EQ(thrown.size(), 1u);
            // rfind with position 0 can only match at the start, so a result of 0 means the name
            // begins with the list's name.
            EXPECT_EQ(thrown[0].rfind(kLists[list], 0), 0u) << thrown[0];
            EXPECT_EQ(trap->currentStatus, "Placed");
        }
    }
}

TEST_F(FishTrapTest, TheCatchIsRolledFromTheGamesRandomBeforeTheFishFlies) {
    LoadPier();
    // Copied after the load, so both generators go on from the same state whatever the load has
    // drawn.
    Random same = engine.random;
    std::vector<std::string> expected, caught;
    for (int i = 0; i < 200; ++i) {
        // The order of draws is part of what is tested: catch roll, rare roll, then three values
        // for the flight. A change in their order or number would put every later catch out of
        // step.
        const int roll = same.Range(1, FishTrapScript::kCatchRollEnd);
        const int rare = same.Range(1, FishTrapScript::kRareRollEnd);
        for (int d = 0; d < 3; ++d) same.Value();  // the flight's landing spot and height
        expected.push_back("Rare" + std::to_string(FishTrapScript::CatchIndex(roll, rare)));
        trap->currentStatus = "Full3";
        trap->HarvestFishes();
        caught.push_back(Thrown().at(0));
    }
    EXPECT_EQ(caught, expected);
    // The rarest fish comes from one pair in 44, so 200 catches should hold about four or five;
    // without any, the comparison would never have tried that case.
    EXPECT_NE(std::count(expected.begin(), expected.end(), "Rare3"), 0) << "the seed should show the rarest";
}

TEST_F(FishTrapTest, OnlyAFullTrapGivesAFishSoASecondHarvestGivesNothing) {
    LoadPier();
    // Full4 is here to show that a state merely beginning like a full one gives nothing and is
    // left unchanged.
    for (const char* status : {"Empty", "Placed", "Paste", "Maggot", "Worm", "Full4"}) {
        SCOPED_TRACE(status);
        trap->currentStatus = status;
        trap->HarvestFishes();
        EXPECT_TRUE(Thrown().empty());
        EXPECT_EQ(trap->currentStatus, status);
    }
    trap->currentStatus = "Full2";
    trap->HarvestFishes();
    trap->HarvestFishes();
    EXPECT_EQ(Thrown().size(), 1u);
    EXPECT_EQ(trap->currentStatus, "Placed");
}

TEST_F(FishTrapTest, AShortCatchListGivesItsCommonestFishAndAnEmptyOneNothing) {
    LoadPier();
    // Only rank 0 is left, so every roll that asks for rank 1, 2 or 3 must fall back to it. Sixty
    // harvests make such rolls practically certain.
    trap->rareFishes.resize(1);
    for (int i = 0; i < 60; ++i) {
        trap->currentStatus = "Full3";
        trap->HarvestFishes();
        EXPECT_EQ(Thrown(), std::vector<std::string>{"Rare0"});
    }
    // An empty list has nothing to fall back to, so no fish is thrown, yet the trap is still
    // emptied and set again.
    trap->rareFishes.clear();
    trap->currentStatus = "Full3";
    trap->HarvestFishes();
    EXPECT_TRUE(Thrown().empty());
    EXPECT_EQ(trap->currentStatus, "Placed");
}

TEST_F(FishTrapTest, WhatATrapGivesFliesFromTheTrapToLandAroundThePlayer) {
    LoadPier();
    for (int i = 0; i < 20; ++i) {
        // Odd rounds harvest a full trap and even rounds take a set one up, so both ways of
        // throwing an item are held to the same flight.
        trap->currentStatus = i % 2 ? "Full1" : "Placed";
        if (i % 2)
            trap->HarvestFishes();
        else
            trap->RemoveFishTrap();
        const GameObject& drop = *engine.activeScene()->objects().back();
        ASSERT_FALSE(drop.isTemplate());
        EXPECT_TRUE(drop.activeSelf());
        EXPECT_EQ(drop.GetComponent<InventoryItemDescription>()->itemCount, 1) << "one unit, to join the bag";
        // No tick has run since the throw, so the item is still where it was made.
        EXPECT_EQ(drop.Position(), kTrapAt);
        const auto& flight = *drop.GetComponent<BezierCurveMovement>();
        EXPECT_TRUE(flight.startMovement);
        EXPECT_EQ(flight.a, kTrapAt.XY());
        // The landing point is measured from the player but the height from the trap: the fish
        // comes down at 2 to 3 up, while b lies 8 to 10 above the trap's 3.5, at 11.5 to 13.5.
        EXPECT_LE(std::abs(flight.c.x - kOnPier.x), 1);
        EXPECT_LE(std::abs(flight.c.y - kOnPier.y), 0.5f);
        EXPECT_FLOAT_EQ(flight.b.x, flight.c.x);
        EXPECT_GE(flight.b.y, kTrapAt.y + 8);
        EXPECT_LE(flight.b.y, kTrapAt.y + 10);
    }
}

TEST_F(FishTrapTest, TakingASetTrapUpGivesTheTrapItemBackAndFreesTheSpot) {
    LoadPier();
    trap->currentStatus = "Placed";
    trap->RemoveFishTrap();
    EXPECT_EQ(Thrown(), std::vector<std::string>{"FishTrap"});
    EXPECT_EQ(trap->currentStatus, "Empty");
    // The load has not ticked yet, so the first tick lets the pier notice the player and the
    // second shows the free spot's marker.
    Frames(2);
    EXPECT_EQ(Shown(), "spot");
}

TEST_F(FishTrapTest, WormBaitTodayGivesARareFishTomorrowAndAnUnbaitedTrapNeverFills) {
    LoadPier();
    trap->currentStatus = "Worm";
    // The night: the save keeps the state, the next morning's load turns it.
    trap->currentStatus = FishTrapRecord::AfterTheNight(trap->currentStatus);
    trap->HarvestFishes();
    const std::vector<std::string> thrown = Thrown();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0].rfind("Rare", 0), 0u);
    EXPECT_EQ(trap->currentStatus, "Placed");
    // A second night without new bait: Placed has to stay Placed, or the trap would give fish for
    // nothing.
    trap->currentStatus = FishTrapRecord::AfterTheNight(trap->currentStatus);
    EXPECT_EQ(trap->currentStatus, "Placed");
    trap->HarvestFishes();
    EXPECT_TRUE(Thrown().empty());
}

}  // namespace
}  // namespace furrow
