/*
 * Plants trees of known stages, strikes them and checks the hit counter, the scene's objects, the
 * sounds and the walk tiles. The tests begin with Morning, and loops call it again for each case,
 * because the counts of wood and trees must come from that case alone. Felling has two paths: a
 * younger tree drops its wood and is gone in the tick of its last hit, while a stage 5 tree first
 * sets shouldBreakTree, turns its crown for about ten ticks and then drops its wood. Growth is
 * checked by choosing today's date and the planting day, not by letting days pass.
 */
#include "objects/TreeScript.hpp"

#include <algorithm>

#include "objects/TreeFixture.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {
namespace {

using testing::TreeFixture;

class TreeScriptTest : public TreeFixture {};

// The hits a tree of each stage takes from each tool, and the hit before them leaves it standing.
TEST_F(TreeScriptTest, FallsToTheHitsItsStageAndTheAxesStrengthNeed) {
    struct Case {
        int stage;
        const char* tool;
        int hits;
    };
    // Row {5, "SilverAxe", 4} reads: three hits leave treeHitCounter at 3 and the tree standing,
    // the fourth fells it. Where hits is 1, the round before the last strikes zero times and the
    // counter must still be 0.
    const Case cases[] = {
        {5, "Twig", 12},     {5, "StoneAxe", 10}, {5, "CopperAxe", 8}, {5, "SilverAxe", 4},
        {5, "GoldAxe", 2},   {4, "Twig", 6},      {4, "StoneAxe", 5},  {4, "CopperAxe", 4},
        {4, "SilverAxe", 2}, {4, "GoldAxe", 2},   {3, "Twig", 3},      {3, "StoneAxe", 2},
        {3, "SilverAxe", 1}, {2, "Twig", 2},      {2, "CopperAxe", 2}, {2, "SilverAxe", 1},
        {1, "Twig", 1},      {0, "StoneAxe", 1},
    };
    for (const Case& c : cases) {
        Morning();
        TreeScript& tree = Plant(c.stage);
        ASSERT_EQ(tree.growthStage, c.stage);
        Hit(tree, c.tool, c.hits - 1);
        EXPECT_EQ(tree.treeHitCounter, c.hits - 1);
        EXPECT_FALSE(tree.shouldBreakTree) << "stage " << c.stage << " " << c.tool << " after " << c.hits - 1;
        // Taken before the last hit, because that hit destroys a younger tree's object and `tree`
        // then refers to nothing. The Ref turns false once its object is gone; `tree` itself is
        // read afterwards only at stage 5, where the object is still falling.
        const Ref<GameObject> standing(&tree.gameObject());
        Hit(tree, c.tool);
        // A grown tree is still falling and takes no more chopping; a younger one has dropped its
        // wood and is gone.
        if (c.stage == 5) {
            EXPECT_TRUE(tree.shouldBreakTree) << c.tool;
            EXPECT_FALSE(tree.gameObject().GetComponent<InteractScript>()->canIntereact);
        } else {
            EXPECT_FALSE(standing) << "stage " << c.stage << " " << c.tool;
        }
    }
}

TEST_F(TreeScriptTest, ATreeThatFellTakesNoFurtherStrike) {
    Morning();
    TreeScript& tree = Plant(5);
    Hit(tree, "GoldAxe", 2);
    auto& interact = *tree.gameObject().GetComponent<InteractScript>();
    EXPECT_FALSE(interact.Arm("GoldAxe"));
}

TEST_F(TreeScriptTest, DropsTheWoodOfItsStage) {
    struct Case {
        int stage, from, below;
    };
    // The lower bound is included and the upper one is not: {5, 10, 15} accepts 10 to 14 pieces,
    // {1, 1, 2} exactly one and {0, 0, 1} none.
    const Case cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 4}, {3, 4, 6}, {4, 6, 9}, {5, 10, 15}};
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            // Seeded before each planting, so a failing amount can be repeated from the seed in
            // the message. The eight seeds test the bounds, not that each amount in between turns
            // up.
            engine.random.Seed(seed);
            Morning();
            TreeScript& tree = Plant(c.stage);
            Fell(tree, "GoldAxe");
            Frames(12);  // a grown tree lies flat after ten ticks
            const int wood = CopiesOf("Wood");
            EXPECT_GE(wood, c.from) << "stage " << c.stage << " seed " << seed;
            EXPECT_LT(wood, c.below) << "stage " << c.stage << " seed " << seed;
            EXPECT_EQ(CopiesOf("Tree"), 0);
        }
}

TEST_F(TreeScriptTest, AGrownTreeFallsWithItsCrownTurningBeforeTheWoodFliesOut) {
    Morning();
    TreeScript& tree = Plant(5);
    GameObject& crown = *tree.treeTopTransform;
    Hit(tree, "GoldAxe", 2);
    EXPECT_EQ(sounds->played,
              (std::vector<int>{TreeScript::kChopSound, TreeScript::kChopSound, TreeScript::kFallSound}));
    // Magnitudes are compared, so the crown may turn either way as long as each tick turns it
    // further than the last. The crown is read only during these eight ticks, while the tree still
    // exists; the three ticks after them carry the fall past its end.
    float last = 0;
    for (int tick = 0; tick < 8; ++tick) {
        Frames(1);
        EXPECT_GT(std::abs(crown.LocalRotation()), std::abs(last)) << "tick " << tick;
        last = crown.LocalRotation();
        EXPECT_EQ(CopiesOf("Wood"), 0) << "tick " << tick;
    }
    Frames(3);
    EXPECT_GE(CopiesOf("Wood"), 10);
    EXPECT_EQ(sounds->played.back(), TreeScript::kLandSound);
    EXPECT_EQ(CopiesOf("Tree"), 0);
}

TEST_F(TreeScriptTest, AYoungerTreeDropsOnTheTickAfterTheFellingHitWithoutFallingSounds) {
    Morning();
    TreeScript& tree = Plant(4);
    // Strike and Frames are written out here instead of Hit, so that exactly one tick lies between
    // the second strike and the look for wood.
    Strike(tree, "GoldAxe");
    Frames(1);
    Strike(tree, "GoldAxe");
    Frames(1);  // the hit fells it and, in the same tick, its wood drops
    EXPECT_GE(CopiesOf("Wood"), 6);
    EXPECT_EQ(sounds->played, (std::vector<int>{TreeScript::kChopSound, TreeScript::kChopSound}));
}

TEST_F(TreeScriptTest, TheWoodFliesOutInAnArcToLandBesideTheTree) {
    Morning();
    TreeScript& tree = Plant(2);
    Hit(tree, "GoldAxe");
    for (const auto& o : engine.activeScene()->objects()) {
        // Templates sit in the same object list and can bear the name of their copies, so they are
        // left out; only pieces that were really dropped have a flight to check.
        if (o->name != "Wood" || o->isTemplate()) continue;
        const auto* flight = o->GetComponent<BezierCurveMovement>();
        ASSERT_NE(flight, nullptr);
        EXPECT_TRUE(flight->startMovement);
        EXPECT_EQ(flight->a, kCell.XY());
        EXPECT_LE(std::abs(flight->c.x - kCell.x), 1.0f);
        EXPECT_LE(std::abs(flight->c.y - kCell.y), 0.5f);
        EXPECT_GE(flight->b.y, kCell.y + 8);
        EXPECT_EQ(o->GetComponent<InventoryItemDescription>()->itemCount, 1) << "each piece is one unit";
    }
}

TEST_F(TreeScriptTest, BlocksItsCellWhileItStandsAndFreesItWhenFelled) {
    Morning();
    TreeScript& tree = Plant(3);
    // A standing tree puts the block tile on two maps, one for each kind of walker, and felling it
    // has to clear both. Clearing one alone would leave the cell closed to the other.
    EXPECT_EQ(WalkTile("Walkable"), block);
    EXPECT_EQ(WalkTile("NPCWalkable"), block);
    Hit(tree, "GoldAxe");
    EXPECT_EQ(WalkTile("Walkable"), nullptr);
    EXPECT_EQ(WalkTile("NPCWalkable"), nullptr);
}

TEST_F(TreeScriptTest, ATreeMarkedAsShakingOnlyKeepsItsCellFree) {
    Morning();
    // Set on the template before planting, so that the tree has the flag from its very start.
    treeTemplate->GetComponent<VibrateGameObjScript>()->isVirbating = true;
    Plant(5);
    EXPECT_EQ(WalkTile("Walkable"), nullptr);
}

// Planted on day 1: stage 0 on days 1 to 3, one stage more every three days, grown from day 16.
TEST_F(TreeScriptTest, GrowsAStageEveryThreeDaysFromItsPlantingDay) {
    // The stage is the whole part of (day - 1) / 3, held at 5: day 15 gives 14 / 3 = 4, day 16
    // gives 15 / 3 = 5, and day 60 would give 19 but stays at 5. The pairs sit on both sides of
    // the steps.
    const std::pair<int, int> dayAndStage[] = {{1, 0},  {3, 0},  {4, 1},  {6, 1},  {7, 2},
                                               {10, 3}, {13, 4}, {15, 4}, {16, 5}, {60, 5}};
    for (const auto& [day, stage] : dayAndStage) {
        Morning(day);
        EXPECT_EQ(PlantOn(1).growthStage, stage) << "day " << day;
    }
}

TEST_F(TreeScriptTest, ANewGamesTreeIsGrownFromDayZeroAndAFuturePlantingDayKeepsTheStage) {
    Morning(0);
    // Fifteen days lie between day -15 and day 0, and 15 / 3 is just enough for stage 5.
    EXPECT_EQ(PlantOn(-15).growthStage, 5);
    // Today is still day 0, so planting day 5 lies ahead and gives no age to count a stage from.
    // The template's own stage is used instead, and 9 comes out as 5.
    treeTemplate->GetComponent<TreeScript>()->growthStage = 9;
    EXPECT_EQ(PlantOn(5).growthStage, 5) << "a stage above the grown one is cut to it";
}

TEST_F(TreeScriptTest, ShowsTheTrunkPartOfItsStageAndACrownOnlyWhenGrown) {
    for (const char* season : {"Summer", "Monsoon", "Winter"}) {
        // Only Winter has pictures of its own, marked by the suffix; Summer and Monsoon must show
        // the same ones.
        const std::string suffix = std::string(season) == "Winter" ? "@winter" : "";
        for (int stage = 0; stage < 6; ++stage) {
            Morning(kToday, season);
            TreeScript& tree = Plant(stage);
            EXPECT_EQ(tree.weather, season);
            EXPECT_EQ(tree.baseSprite->sprite, Picture(std::to_string(stage) + suffix)) << season << stage;
            EXPECT_EQ(tree.topSprite->sprite, Picture(stage == 5 ? "crown" + suffix : "none"))
                << season << stage;
        }
    }
}

TEST_F(TreeScriptTest, AKindWithoutPicturesForAStageShowsNothingRatherThanReadPastItsLists) {
    Morning();
    const TreeObjScript* kind = treeTemplate->GetComponent<TreeScript>()->treeDataAssets[0].Get();
    TreeObjScript shortWinter = *kind;
    // Done on a copy, so the kind the template uses keeps its full lists. Winter is left with
    // stages 0 to 2, which puts stage 4 past its end, while Summer still has a picture for it.
    shortWinter.winterTreeSprites.resize(3);
    EXPECT_EQ(shortWinter.GetLowerSprite(4, "Winter"), Picture("none"));
    EXPECT_EQ(shortWinter.GetLowerSprite(-1, "Summer"), Picture("none"));
    EXPECT_EQ(shortWinter.GetLowerSprite(6, "Summer"), Picture("none"));
    EXPECT_EQ(shortWinter.GetLowerSprite(4, "Summer"), Picture("4"));
}

TEST_F(TreeScriptTest, AStrikeWithAToolTheTreeDoesNotTakeIsRefused) {
    Morning();
    TreeScript& tree = Plant(1);
    EXPECT_FALSE(tree.gameObject().GetComponent<InteractScript>()->Arm("StonePick"));
    // Gives a strike the tick it would need to land, so the zero below shows that none was under
    // way.
    Frames(1);
    EXPECT_EQ(tree.treeHitCounter, 0);
}

}  // namespace
}  // namespace furrow
