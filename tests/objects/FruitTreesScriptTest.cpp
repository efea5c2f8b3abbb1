/*
 * Checks when fruit trees blossom, which picture they show, which map cells they take and how
 * shaking drops their fruit. Morning loads the clearing and then sets the season, and Plant copies
 * the tree template into it. The template reads band and mostFruit while it is built, so a test
 * must change them before Morning. Because the blossom is rolled at planting, BlossomingTree sets
 * the flag by hand for tests that cannot wait for a lucky roll.
 */
#include "objects/FruitTreesScript.hpp"

#include <array>
#include <string>
#include <vector>

#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"
#include "presentation/BezierCurveMovement.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {
namespace {

// A forest clearing on a day of some season: the level manager's calendar, the two walking maps, an
// apple item and a fruit-tree template of a summer kind (its pictures are named after what they
// show) with its crown two units above its base. Trees are planted once the morning has begun, so
// each rolls its blossom in the day's season.
class FruitTreesScriptTest : public testing::EngineFixture {
protected:
    static constexpr Vector3 kAt{6.5f, 4.5f, 0};

    FruitTreesScriptTest() {
        // Added once, before any scene is built, so the tests can compare map cells with this very
        // tile by pointer.
        block = &assets.tiles.Add({"block", nullptr, Color{}});
        build = [this](Scene& s) {
            GameObject& manager = s.CreateObject("LevelManager");
            manager.tag = "LevelManager";
            lms = &manager.AddComponent<LevelManagerScript>();
            lms->enabled = false;  // only its season is read
            GameObject& grid = s.CreateObject("Grid");
            for (const char* name : {"Walkable", "NPCWalkable"}) {
                auto& map = s.CreateObject(name, &grid).AddComponent<Tilemap>();
                // The cells run from 0 to 15 both ways, so both planting places used in the tests
                // lie on the maps.
                map.SetBounds({{0, 0, 0}, {16, 16, 1}});
            }
            apple = &s.CreateTemplate("Apple");
            apple->AddComponent<InventoryItemDescription>().itemName = "Apple";
            tree = &s.CreateTemplate("FruitTree");
            tree->tag = FruitTreesScript::kTag;
            tree->AddComponent<SpriteRenderer>();
            auto& shake = tree->AddComponent<VibrateGameObjScript>();
            shake.timeReductionSpeed = 1;
            GameObject& crown = s.CreateTemplate("Crown", tree);
            // The crown is a child of the template, so each planted tree has its own, two units
            // above wherever it stands.
            crown.SetLocalPosition({0, 2, 0});
            auto& script = tree->AddComponent<FruitTreesScript>();
            script.weatherForGrowth = "Summer";
            script.yieldProbabilityLowerBand = band[0];
            script.yieldProbabilityUpperBand = band[1];
            script.maxYieldPerHarvest = mostFruit;
            script.normalUnbloomed = &plain;
            script.normalBloomed = &blossom;
            script.winterUnbloomed = &winter;
            script.winterBloomed = &winterBlossom;
            script.fruitSpawnPoint = &crown;
            script.fruitDrop = apple;
        };
    }

    void Morning(const std::string& season) {
        Load();
        lms->weatherLMS = season;
    }
    FruitTreesScript& Plant(Vector3 at = kAt) {
        // No tick is needed after this: the tree has rolled its blossom by the time Instantiate
        // returns.
        return *engine.activeScene()->Instantiate(*tree, at).GetComponent<FruitTreesScript>();
    }
    // Plants `n` trees and counts those that blossom.
    int Blossoming(int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) count += Plant().isBloomed ? 1 : 0;
        return count;
    }
    // A tree that blossoms today, whatever its roll.
    FruitTreesScript& BlossomingTree() {
        FruitTreesScript& t = Plant();
        t.isBloomed = true;
        // Setting the flag alone would leave the old picture; SetBloom brings the look in line
        // with it.
        t.SetBloom();
        return t;
    }
    std::vector<GameObject*> Apples() const {
        std::vector<GameObject*> out;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == "Apple" && o->ActiveInHierarchy()) out.push_back(o.get());
        return out;
    }
    static const Sprite* Look(const FruitTreesScript& t) {
        return t.gameObject().GetComponent<SpriteRenderer>()->sprite;
    }
    const Tile* At(const char* map, Vector3 p) const {
        const auto* tiles = engine.activeScene()->Find(std::string("Grid/") + map)->GetComponent<Tilemap>();
        return tiles->GetTile(tiles->WorldToCell(p));
    }

    Sprite plain{"plain"}, blossom{"blossom"}, winter{"winter"}, winterBlossom{"winterBlossom"};
    std::array<int, 2> band{1, 10};  // the template's blossom band
    int mostFruit = 3;
    const Tile* block = nullptr;
    LevelManagerScript* lms = nullptr;
    GameObject* apple = nullptr;
    GameObject* tree = nullptr;
};

// How many of 4,000 trees blossom on one day: a band of the roll of 1 to 10, inside or outside the
// tree's season. The chance is a quarter of the band's share of 1 to 10.
struct BloomCase {
    const char* name;
    const char* season;
    int lower, upper;
    int fewest, most;
};
void PrintTo(const BloomCase& c, std::ostream* os) {
    *os << c.name;
}

// CropScriptTest-style fixtures already derive from the test class, so only the parameter
// interface is added here; TestWithParam would bring in a second copy of it.
class BloomCases : public FruitTreesScriptTest, public ::testing::WithParamInterface<BloomCase> {};

TEST_P(BloomCases, BlossomByTheBandOnlyInTheTreesSeason) {
    const BloomCase& c = GetParam();
    band = {c.lower, c.upper};
    Morning(c.season);
    const int blossoming = Blossoming(4000);
    EXPECT_GE(blossoming, c.fewest);
    EXPECT_LE(blossoming, c.most);
}

// The ranges lie around the expected counts of 4,000 trees. The whole band gives a quarter, 1,000;
// rolls 1 to 5 give half of that, 500; roll 10 alone gives a tenth, 100. An empty band, a band
// above 10 or another season must give exactly none.
INSTANTIATE_TEST_SUITE_P(FruitTrees, BloomCases,
                         ::testing::Values(BloomCase{"WholeBandOneDayInFour", "Summer", 1, 10, 900, 1100},
                                           BloomCase{"HalfBandOneDayInEight", "Summer", 1, 5, 400, 600},
                                           BloomCase{"TopRollOnlyOneDayInForty", "Summer", 10, 10, 60, 145},
                                           BloomCase{"LowerAboveUpperNever", "Summer", 6, 5, 0, 0},
                                           BloomCase{"BandPastTheRollNever", "Summer", 11, 20, 0, 0},
                                           BloomCase{"OutOfSeasonNever", "Monsoon", 1, 10, 0, 0},
                                           BloomCase{"SeasonNamesAreExact", "summer", 1, 10, 0, 0}),
                         [](const ::testing::TestParamInfo<BloomCase>& p) {
                             // These names become part of the test names, which GoogleTest allows
                             // only letters, digits and underscores.
                             return std::string(p.param.name);
                         });

TEST_F(FruitTreesScriptTest, ShowsTheSeasonsLookPlainOrBlossoming) {
    Morning("Summer");
    EXPECT_EQ(Look(Plant()), &plain);
    EXPECT_EQ(Look(BlossomingTree()), &blossom);
    // The season changes within the same scene, so the trees planted from here on take the winter
    // pictures.
    lms->weatherLMS = "Winter";
    EXPECT_EQ(Look(Plant()), &winter);
    EXPECT_EQ(Look(BlossomingTree()), &winterBlossom);
}

TEST_F(FruitTreesScriptTest, TakesItsCellOnBothWalkingMapsUnlessItsShakeSaysOtherwise) {
    Morning("Summer");
    Plant();
    EXPECT_EQ(At("Walkable", kAt), block);
    EXPECT_EQ(At("NPCWalkable", kAt), block);
    const Vector3 elsewhere{2.5f, 9.5f, 0};
    // Set on the template, so the next tree is planted with its shake already marked as running,
    // and in that state it leaves both maps alone.
    tree->GetComponent<VibrateGameObjScript>()->isVirbating = true;
    Plant(elsewhere);
    EXPECT_EQ(At("Walkable", elsewhere), nullptr);
    EXPECT_EQ(At("NPCWalkable", elsewhere), nullptr);
}

TEST_F(FruitTreesScriptTest, ShakingAPlainTreeOnlyShakesIt) {
    Morning("Summer");
    FruitTreesScript& t = Plant();
    t.FruitTreeInteract();
    EXPECT_GT(t.gameObject().GetComponent<VibrateGameObjScript>()->vibrateCounter, 0);
    EXPECT_TRUE(Apples().empty());
    EXPECT_EQ(Look(t), &plain);
    // Sixty ticks let the shake run out; the tree must then stand exactly where it was planted,
    // with no offset left over.
    Frames(60);
    EXPECT_EQ(t.gameObject().Position(), kAt);  // the shake ends where the tree stands
}

TEST_F(FruitTreesScriptTest, ShakingABlossomingTreeDropsOneToItsMostFruitAndMakesItPlain) {
    Morning("Summer");
    // Indexed by the number of fruit dropped, 1 to 3; place 0 stays unused. The two ASSERT lines
    // below also keep the index within these four places.
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 60; ++i) {
        // All the trees share one scene and their apples stay in it, so each harvest is measured
        // as a rise over this count.
        const size_t before = Apples().size();
        FruitTreesScript& t = BlossomingTree();
        t.FruitTreeInteract();
        const size_t dropped = Apples().size() - before;
        ASSERT_GE(dropped, 1u);
        ASSERT_LE(dropped, 3u);
        ++seen[dropped];
        EXPECT_FALSE(t.isBloomed);
        EXPECT_EQ(Look(t), &plain);
        t.FruitTreeInteract();  // a second shake the same day gives nothing
        EXPECT_EQ(Apples().size(), before + dropped);
    }
    // Over sixty harvests each number from one to three should turn up, which shows that the upper
    // limit itself can be rolled.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(FruitTreesScriptTest, AWinterHarvestGoesBackToTheWinterLook) {
    Morning("Winter");
    FruitTreesScript& t = BlossomingTree();
    t.FruitTreeInteract();
    EXPECT_EQ(Look(t), &winter);
}

TEST_F(FruitTreesScriptTest, FruitRiseFromTheBaseOverTheCrownAndLandBesideTheTree) {
    // Must come before Morning, which copies it into the template; with a limit of one,
    // Apples().front() is the only fruit.
    mostFruit = 1;
    Morning("Summer");
    BlossomingTree().FruitTreeInteract();
    ASSERT_EQ(Apples().size(), 1u);
    GameObject& fruit = *Apples().front();
    EXPECT_EQ(fruit.Position(), (Vector3{kAt.x, kAt.y + 2, 0}));  // made at the crown
    EXPECT_EQ(fruit.GetComponent<InventoryItemDescription>()->itemCount, 1) << "one unit, to join the bag";
    const auto& flight = *fruit.GetComponent<BezierCurveMovement>();
    EXPECT_TRUE(flight.startMovement);
    // The fruit is made at the crown, at height 6.5, but its flight is drawn from the tree's base
    // at 4.5.
    EXPECT_EQ(flight.a, (Vector2{kAt.x, kAt.y}));
    EXPECT_NEAR(flight.c.x, kAt.x, 1.0f);
    EXPECT_NEAR(flight.c.y, kAt.y, 0.5f);
    EXPECT_FLOAT_EQ(flight.b.x, kAt.x + (flight.c.x - kAt.x));
    // The height is counted from the crown: 4.5 + 2 + 8 gives 14.5 at the lowest, and 16.5 at the
    // highest.
    EXPECT_GE(flight.b.y, kAt.y + 2 + 8);
    EXPECT_LE(flight.b.y, kAt.y + 2 + 10);
    // Sixty ticks are enough to finish the flight, after which the fruit must rest at the landing
    // point c.
    Frames(60);
    EXPECT_FALSE(flight.startMovement);
    EXPECT_NEAR(fruit.Position().x, flight.c.x, 1e-4f);
    EXPECT_NEAR(fruit.Position().y, flight.c.y, 1e-4f);
}

}  // namespace
}  // namespace furrow
