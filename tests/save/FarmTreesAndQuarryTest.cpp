// The farm trees (scattered on a new game, saved and re-created every day, saplings on some later
// days) and the quarry, filled afresh every morning, both on the places below their parent objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "level/LevelManagerScript.hpp"
#include "objects/TreeObjScript.hpp"
#include "objects/TreeScript.hpp"
#include "platform/Collider2D.hpp"
#include "platform/EngineFixture.hpp"
#include "save/FarmTreeRecord.hpp"
#include "save/LMSSave.hpp"

namespace furrow {
namespace {

// A farm with ten tree places (the parent, eight markers in a row and one marker below one of them)
// and a quarry with forty rock places; five tree kinds; eight rock templates N0..N3 and H0..H3. The
// saver sits beside the level manager, so only the test calls its operations.
class FarmTreesAndQuarryTest : public testing::EngineFixture {
protected:
    // The parent is place 0, the eight markers and the one below the fourth make nine more; the
    // hidden marker is not counted. Change this together with TreePlaces() and BuildTreePlaces().
    static constexpr int kTreePlaces = 10;
    // The quarry object is itself a rock place, so BuildQuarry creates only 39 children for it.
    static constexpr int kRockPlaces = 40;

    using Entry = std::tuple<int, int, int>;  // place, kind, planting day

    // The lambda reads minTrees and treesTakeTheirPlace each time a scene is built, so a test must
    // set them before calling Morning(); a later change reaches only the next scene.
    FarmTreesAndQuarryTest() {
        build = [this](Scene& s) { Build(s); };
    }

    // The level on `day`, with nothing placed yet.
    Scene& Morning(int day) {
        // Loading comes first because Build() sets lms and save anew for each scene. Pointers
        // taken from an earlier morning must not be used after this call.
        Scene& s = Load();
        lms->totalDayCount = day;
        return s;
    }
    std::vector<GameObject*> Tagged(const char* tag) const {
        return engine.activeScene()->FindGameObjectsWithTag(tag);
    }
    // Trees elsewhere carry the same tag, so only those directly below the saver's parent object
    // count as farm trees.
    std::vector<TreeScript*> FarmTrees() const {
        std::vector<TreeScript*> trees;
        for (GameObject* o : Tagged(TreeScript::kTag))
            if (o->parent() == save->treeLocationParent.Get()) trees.push_back(o->GetComponent<TreeScript>());
        return trees;
    }
    // A set makes the comparison independent of the order in which trees are created. Equal
    // triples collapse into one, so tests that care about the number of trees count FarmTrees()
    // instead.
    std::set<Entry> Entries() const {
        std::set<Entry> entries;
        for (const TreeScript* t : FarmTrees())
            entries.insert({t->locationIndex, t->treeType, t->dayOfPlanting});
        return entries;
    }
    // The place list as the saver builds it: the parent, then its descendants depth first.
    static std::vector<Vector3> TreePlaces() {
        // The position in this list is the locationIndex that gets saved. Indices 1 to 4 are the
        // first four markers, 5 is the one below the fourth at (4.5, 1.5), and the fifth marker,
        // at x 5.5, is therefore 6.
        std::vector<Vector3> places{{0.5f, 0.5f, 0}};
        for (int i = 0; i < 8; ++i) {
            places.push_back({1.5f + float(i), 0.5f, 0});
            if (i == 3) places.push_back({4.5f, 1.5f, 0});  // the marker below the fourth one
        }
        return places;
    }
    // A copy has the same name as its template, so templates are left out, and so are rocks that
    // have been switched off.
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == name && !o->isTemplate() && o->activeSelf()) ++n;
        return n;
    }
    std::string Record() const { return store.GetString(std::string(FarmTreeRecord::kKey)); }

    int minTrees = 4;                 // the farm's minimum, below which saplings may sprout
    bool treesTakeTheirPlace = true;  // trees and rocks carry a collider, so they block their place
    LevelManagerScript* lms = nullptr;
    LMSSave* save = nullptr;

private:
    void Build(Scene& s) {
        GameObject& manager = s.CreateObject("LevelManager");
        manager.tag = "LevelManager";
        lms = &manager.AddComponent<LevelManagerScript>();
        lms->enabled = false;
        save = &s.CreateObject("Save").AddComponent<LMSSave>();
        save->lms = lms;
        save->minFarmTrees = minTrees;
        save->maxFarmTrees = 7;
        save->minQuarryRocks = 10;
        save->maxQuarryRocks = 20;
        BuildTreePlaces(s);
        BuildQuarry(s);
        BuildTreeTemplate(s);
        // Each list is filled in the order 0 to 3, so the index given to InstantiateQuarryRocks
        // picks the rock with that number: index 0 of normalRocks is N0.
        for (const char* kind : {"N", "H"})
            for (int i = 0; i < 4; ++i) {
                GameObject& rock = s.CreateTemplate(kind + std::to_string(i));
                rock.tag = "RockObject";
                // Places are 1 apart, and a box 0.8 wide around x 0.5 spans 0.1 to 0.9. It blocks
                // its own place without touching the next one.
                if (treesTakeTheirPlace) rock.AddComponent<BoxCollider2D>().size = {0.8f, 0.8f};
                (std::string(kind) == "N" ? save->normalRocks : save->hardRocks).push_back(&rock);
            }
    }
    void BuildTreePlaces(Scene& s) {
        const std::vector<Vector3> places = TreePlaces();
        GameObject& parent = s.CreateObject("FarmTreePlaces");
        parent.SetPosition(places[0]);
        GameObject* fourth = nullptr;
        for (int i = 0; i < 8; ++i) {
            GameObject& place = s.CreateObject("Place" + std::to_string(i), &parent);
            place.SetPosition({1.5f + float(i), 0.5f, 0});
            if (i == 3) fourth = &place;
        }
        // Being a child of the fourth marker, it is visited right after it and before the fifth,
        // which shows whether the saver walks depth first or level by level.
        s.CreateObject("Below", fourth).SetPosition({4.5f, 1.5f, 0});
        s.CreateObject("Hidden", &parent).SetActive(false);  // a hidden marker is no place
        save->treeLocationParent = &parent;
    }
    void BuildQuarry(Scene& s) {
        GameObject& quarry = s.CreateObject("Quarry");
        quarry.SetPosition({0.5f, 10.5f, 0});
        // Counting from 1 leaves the first spot of the grid to the quarry object. Rows hold eight:
        // i = 9 lies at (1.5, 11.5) and the last, i = 39, at (7.5, 14.5).
        for (int i = 1; i < kRockPlaces; ++i)
            s.CreateObject("RockPlace", &quarry).SetPosition({0.5f + float(i % 8), 10.5f + float(i / 8), 0});
        save->quarryLocationParent = &quarry;
    }
    void BuildTreeTemplate(Scene& s) {
        GameObject& tree = s.CreateTemplate("Tree");
        tree.tag = TreeScript::kTag;
        if (treesTakeTheirPlace) tree.AddComponent<BoxCollider2D>().size = {0.8f, 0.8f};
        auto& script = tree.AddComponent<TreeScript>();
        // The position in treeDataAssets is the tree's kind, so valid kinds run from 0 to 4.
        for (int kind = 0; kind < 5; ++kind)
            script.treeDataAssets.push_back(
                &s.CreateTemplate("Kind" + std::to_string(kind)).AddComponent<TreeObjScript>());
        save->treeTemplate = &tree;
    }
};

// Each row's share of the total, rounded half to even in single precision.
TEST_F(FarmTreesAndQuarryTest, TheQuarrysRowsTakeTheirSharesOfTheDaysTotal) {
    treesTakeTheirPlace = false;  // every attempt places its rock
    // Rows are rounded one by one, so their sum may miss the total: 15 gives 4+2+3+2+2+1+1+1 = 16
    // rocks and 35 gives 34.
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {2, 2, 2, 1, 1, 1, 1, 0}}, {15, {4, 2, 3, 2, 2, 1, 1, 1}}, {20, {5, 3, 4, 2, 2, 2, 1, 1}},
        {25, {6, 4, 4, 3, 3, 2, 2, 1}}, {35, {8, 6, 6, 4, 4, 3, 2, 1}}, {0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Normal and hard rocks alternate in the same order as the counts above; the two lists are
    // matched by position.
    const char* rows[] = {"N0", "H0", "N1", "H1", "N2", "H2", "N3", "H3"};
    for (const auto& [total, counts] : cases) {
        Morning(2);
        save->minQuarryRocks = total;
        // The upper bound is exclusive, so 15 and 16 leave 15 as the only total that can be drawn
        // and the counts no longer depend on chance.
        save->maxQuarryRocks = total + 1;
        save->SetQuarryRocks();
        for (size_t row = 0; row < 8; ++row)
            EXPECT_EQ(CopiesOf(rows[row]), counts[row]) << total << " " << rows[row];
    }
}

TEST_F(FarmTreesAndQuarryTest, RocksLieOnFreeQuarryPlacesOneToAPlace) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine.random.Seed(seed);
        // A new scene for each seed keeps the rocks of the previous one out of the count.
        Morning(2);
        save->SetQuarryRocks();
        const std::vector<GameObject*> rocks = Tagged("RockObject");
        // At least 10 rocks are attempted, but an attempt that hits a taken place adds nothing, so
        // the lower limit is set well below 10.
        EXPECT_GE(rocks.size(), 5u);
        EXPECT_LE(rocks.size(), 20u);
        std::set<std::pair<float, float>> taken;
        for (const GameObject* rock : rocks) {
            EXPECT_EQ(rock->parent(), save->quarryLocationParent.Get());
            const Vector3 at = rock->Position();
            EXPECT_TRUE(taken.insert({at.x, at.y}).second) << "two rocks on one place";
            // The quarry starts at y 10.5 while the tree places lie at 0.5 and 1.5, so a lower
            // rock would be on the farm.
            EXPECT_GE(at.y, 10.5f);
        }
    }
}

TEST_F(FarmTreesAndQuarryTest, APlaceTakenByATaggedObjectGetsNoRockButUntaggedSceneryLeavesItFree) {
    Scene& s = Morning(2);
    GameObject& box = s.CreateObject("Box");
    box.tag = "StorageBox";
    box.SetPosition({0.5f, 10.5f, 0});
    box.AddComponent<BoxCollider2D>();
    GameObject& stone = s.CreateObject("Pebbles");
    stone.SetPosition({1.5f, 10.5f, 0});
    stone.AddComponent<BoxCollider2D>();
    // These are the tags that do not block a place; a collider with a tag outside this list does.
    const std::vector<std::string> free = {"Untagged"};
    // The result is true when the place is taken and false when it is free.
    EXPECT_TRUE(save->CheckForEmptySpace({0.5f, 10.5f, 0}, free));
    EXPECT_FALSE(save->CheckForEmptySpace({1.5f, 10.5f, 0}, free));
    EXPECT_FALSE(save->CheckForEmptySpace({2.5f, 10.5f, 0}, free));
    // The same box stops blocking once its tag is in the list, so the tag decides and not the
    // collider alone.
    EXPECT_FALSE(save->CheckForEmptySpace({0.5f, 10.5f, 0}, {"Untagged", "StorageBox"}));
    // With 200 attempts over two places the free one is all but sure to be picked. After its first
    // rock, that rock's own tag and collider turn away the remaining attempts.
    save->InstantiateQuarryRocks(save->normalRocks, 0, 200, {{0.5f, 10.5f, 0}, {1.5f, 10.5f, 0}});
    ASSERT_EQ(CopiesOf("N0"), 1) << "the free place took one rock, which then took it";
    EXPECT_EQ(Tagged("RockObject")[0]->Position().x, 1.5f);
}

TEST_F(FarmTreesAndQuarryTest, TheQuarryIsFullAgainEveryMorningWhateverWasBrokenTheDayBefore) {
    Morning(2);
    save->SetQuarryRocks();
    ASSERT_FALSE(Tagged("RockObject").empty());
    // Tagged() returns its own list, so switching rocks off during the loop does not disturb it. A
    // rock that is switched off is no longer found by its tag, as the next check shows.
    for (GameObject* rock : Tagged("RockObject")) rock->SetActive(false);  // all broken
    EXPECT_TRUE(Tagged("RockObject").empty());
    Morning(3);
    save->SetQuarryRocks();
    EXPECT_GE(Tagged("RockObject").size(), 5u);
}

TEST_F(FarmTreesAndQuarryTest, AMissingOrShortRockListAndAnEmptyQuarryPlaceNothing) {
    Morning(2);
    // Index 7 lies past the four templates; the next two calls pass no templates and no places.
    // Each must return without reading outside its list.
    save->InstantiateQuarryRocks(save->normalRocks, 7, 5, {{0.5f, 10.5f, 0}});
    save->InstantiateQuarryRocks({}, 0, 5, {{0.5f, 10.5f, 0}});
    save->InstantiateQuarryRocks(save->normalRocks, 0, 5, {});
    EXPECT_TRUE(Tagged("RockObject").empty());
}

TEST_F(FarmTreesAndQuarryTest, ANewGameScattersGrownTreesOfEveryKindOnFreePlacesWithoutReadingTheRecord) {
    // If this record were read, trees planted on day 3 would appear; the check for day -15 below
    // rules that out.
    store.SetString(std::string(FarmTreeRecord::kKey), "0,0,3;1,1,3");
    const std::vector<Vector3> places = TreePlaces();
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine.random.Seed(seed);
        Morning(1);
        save->SetFarmTrees();
        const std::vector<TreeScript*> trees = FarmTrees();
        // The first attempt meets an empty farm and so always succeeds. The maximum of 7 is
        // exclusive, which leaves at most 6 attempts.
        EXPECT_GE(trees.size(), 1u);
        EXPECT_LE(trees.size(), 6u) << "at most one tree an attempt";
        std::set<int> taken;
        for (const TreeScript* tree : trees) {
            EXPECT_EQ(tree->dayOfPlanting, -15);
            EXPECT_EQ(tree->growthStage, 5);
            EXPECT_GE(tree->treeType, 0);
            EXPECT_LT(tree->treeType, 5);
            // These two stop the test on a bad index, since it is used to look up a place just
            // below.
            ASSERT_GE(tree->locationIndex, 0);
            ASSERT_LT(tree->locationIndex, kTreePlaces);
            EXPECT_EQ(tree->gameObject().Position(), places[size_t(tree->locationIndex)]);
            EXPECT_TRUE(taken.insert(tree->locationIndex).second);
        }
    }
}

TEST_F(FarmTreesAndQuarryTest, ANewGameWithEveryPlaceTakenGetsNoTreesAndSavesAnEmptyRecord) {
    Scene& s = Morning(1);
    for (const Vector3 at : TreePlaces()) {
        GameObject& box = s.CreateObject("Box");
        box.tag = "StorageBox";
        box.SetPosition(at);
        box.AddComponent<BoxCollider2D>();
    }
    // The old record must neither bring a tree back on day 1 nor survive the save, which has to
    // write an empty string over it.
    store.SetString(std::string(FarmTreeRecord::kKey), "1,1,1");
    save->SetFarmTrees();
    EXPECT_TRUE(FarmTrees().empty());
    save->SaveFarmTrees();
    EXPECT_EQ(Record(), "");
}

TEST_F(FarmTreesAndQuarryTest, TheFarmsTreesComeBackTheNextMorningAsTheyWereSaved) {
    Morning(1);
    save->SetFarmTrees();
    const std::set<Entry> planted = Entries();
    // Without a tree to compare, the check on the next morning would pass even if nothing were
    // saved.
    ASSERT_FALSE(planted.empty());
    save->SaveFarmTrees();
    // This has to precede Morning(2), because the new scene copies the value into the saver as it
    // is built.
    minTrees = 0;  // no saplings
    Morning(2);
    save->SetFarmTrees();
    EXPECT_EQ(Entries(), planted);
    const std::vector<Vector3> places = TreePlaces();
    for (const TreeScript* tree : FarmTrees())
        EXPECT_EQ(tree->gameObject().Position(), places[size_t(tree->locationIndex)]);
}

TEST_F(FarmTreesAndQuarryTest, ATreeCutDownIsNotSavedAndAForestTreeIsNeverSavedOrCopiedOntoTheFarm) {
    minTrees = 0;
    Scene& s = Morning(5);
    store.SetString(std::string(FarmTreeRecord::kKey), "2,1,-15;5,3,4");
    save->SetFarmTrees();
    GameObject& forest = s.Instantiate(*save->treeTemplate, {30.5f, 30.5f, 0});
    // Place 7 exists on the farm, so nothing but the missing parent tells this tree apart from a
    // farm tree.
    forest.GetComponent<TreeScript>()->locationIndex = 7;
    ASSERT_EQ(FarmTrees().size(), 2u);
    // No frame runs between this and the save, so a tree must drop out of the record as soon as it
    // is destroyed.
    s.Destroy(&FarmTrees()[0]->gameObject());
    save->SaveFarmTrees();
    EXPECT_EQ(Record(), "5,3,4");
    Morning(6);
    save->SetFarmTrees();
    EXPECT_EQ(Entries(), (std::set<Entry>{{5, 3, 4}}));
    // Counting by tag over the whole scene also catches a forest tree that was re-created
    // somewhere outside the farm's parent.
    EXPECT_EQ(Tagged(TreeScript::kTag).size(), 1u);
}

// A saved place or kind outside what the farm has can only come from a damaged save: that tree
// is left out, the rest come back.
TEST_F(FarmTreesAndQuarryTest, DamagedSavedTreesAreSkippedAndTheRestComeBack) {
    minTrees = 0;
    // Places run from 0 to 9 and kinds from 0 to 4, so place 10 and kind 5 are the first values
    // past the end. 99999999999 does not fit a 32-bit integer, and 3x is refused whole instead of
    // being read as 3.
    const std::pair<const char*, std::set<Entry>> cases[] = {
        {"1,2,-15;3,4,9", {{1, 2, -15}, {3, 4, 9}}},
        {"abc;1,2,-15;;9", {{1, 2, -15}}},
        {"99,0,3;10,1,1;-1,0,0;4,1,2", {{4, 1, 2}}},
        {"2,7,1;2,5,1;2,-1,1;0,0,0", {{0, 0, 0}}},
        {"1,2;1,2,3,4;1,2,3x;99999999999,0,0", {}},
        {";;;", {}},
        {"", {}},
    };
    for (const auto& [record, loads] : cases) {
        Morning(8);
        store.SetString(std::string(FarmTreeRecord::kKey), record);
        save->SetFarmTrees();
        EXPECT_EQ(Entries(), loads) << record;
    }
}

TEST_F(FarmTreesAndQuarryTest, SaplingsSproutOnAboutOneDayInFourWhileTheFarmHasTooFewTrees) {
    treesTakeTheirPlace = false;  // every attempt plants
    minTrees = 100;
    int sproutingDays = 0;
    // Nothing is saved in this loop, so every morning starts without trees and whatever is found
    // sprouted that day. Forty days at one in four give about ten, and the limits of 4 and 18
    // below leave room for chance.
    for (int day = 2; day < 42; ++day) {
        Morning(day);
        save->SetFarmTrees();
        const std::vector<TreeScript*> saplings = FarmTrees();
        if (saplings.empty()) continue;
        ++sproutingDays;
        EXPECT_GE(saplings.size(), 3u) << "day " << day;
        EXPECT_LE(saplings.size(), 5u) << "day " << day;
        for (const TreeScript* sapling : saplings) {
            // A sapling is planted on the current day and starts at stage 0, unlike a new game's
            // trees with day -15 and stage 5.
            EXPECT_EQ(sapling->dayOfPlanting, day);
            EXPECT_EQ(sapling->growthStage, 0);
        }
    }
    EXPECT_GE(sproutingDays, 4);
    EXPECT_LE(sproutingDays, 18);
}

TEST_F(FarmTreesAndQuarryTest, NothingSproutsWhileTheFarmHasItsMinimumOfTrees) {
    treesTakeTheirPlace = false;
    minTrees = 2;
    // Two trees with a minimum of 2 are enough, as only fewer let saplings sprout. At one day in
    // four, 28 days without any would come about by luck only about once in 3000 runs.
    for (int day = 2; day < 30; ++day) {
        Morning(day);
        store.SetString(std::string(FarmTreeRecord::kKey), "1,0,-15;2,1,-15");
        save->SetFarmTrees();
        EXPECT_EQ(FarmTrees().size(), 2u) << "day " << day;
    }
}

}  // namespace
}  // namespace furrow
