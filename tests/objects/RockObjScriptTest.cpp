/*
 * Plays rocks out in a small scene: a copy is made from a template, armed and struck through its
 * InteractScript, and the outcome is read from its flags, its sprite, the two walking maps and the
 * ore lying about. A test calls Load first, because that is when Build fills the scene and sets
 * rockTemplate, then Rock, then strikes with a tick after each. Breaking and dropping fall on
 * separate ticks, so tests that look at the aftermath run one more frame after BreakWith.
 */
#include "objects/RockObjScript.hpp"

#include <gtest/gtest.h>

#include "items/InventoryItemDescription.hpp"
#include "objects/RocksDataAsset.hpp"
#include "platform/Collider2D.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"
#include "presentation/InteractScript.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {
namespace {

// A quarry cell on the two walking maps and the four rock kinds, each with three normal looks, a
// hard look and its ore ("StoneRock" drops "Stone", "GoldRock" drops "GoldOre", ...).
class RockObjScriptTest : public testing::EngineFixture {
protected:
    static constexpr Vector3 kCell{2.5f, 3.5f, 0};
    static constexpr Cell kCellIndex{2, 3, 0};
    // The order matters: a kind's index here is the grade the tests expect, and kOres pairs with
    // it by index, so GoldRock is grade 3 and drops GoldOre.
    static constexpr const char* kKinds[] = {"StoneRock", "CopperRock", "SilverRock", "GoldRock"};
    static constexpr const char* kOres[] = {"Stone", "CopperOre", "SilverOre", "GoldOre"};

    RockObjScriptTest() {
        block = &assets.tiles.Add({"block", nullptr, Color{}});
        // All sprites are added here, before Build takes pointers to them. A later push_back could
        // move the vector's elements and leave the renderers and data assets with dangling
        // pointers.
        for (const char* kind : kKinds)
            for (const char* look : {"normal", "normal#1", "normal#2", "hard"})
                sprites.push_back({std::string(kind) + "/" + look});
        sprites.push_back({"template"});
        build = [this](Scene& s) { Build(s); };
    }

    const Sprite* Picture(const std::string& name) const {
        for (const Sprite& sprite : sprites)
            if (sprite.name == name) return &sprite;
        return nullptr;
    }
    // A rock of that kind on the cell, after its creation.
    RockObjScript& Rock(const std::string& kind, bool hard) {
        // The kind and hardness are written to the template itself, so the copy already has them
        // when it is created. They stay there for the next copy, which is why both are set on each
        // call.
        auto& rock = *rockTemplate->GetComponent<RockObjScript>();
        rock.rockName = kind;
        rock.isHardType = hard;
        return *engine.activeScene()->Instantiate(*rockTemplate, kCell).GetComponent<RockObjScript>();
    }
    static void Strike(RockObjScript& rock, const std::string& tool) {
        auto& interact = *rock.gameObject().GetComponent<InteractScript>();
        // A failed ASSERT leaves only this function, so BreakWith would go on looping after a
        // refused tool.
        ASSERT_TRUE(interact.Arm(tool)) << tool;
        interact.Strike();
    }
    // Strikes once a tick until the rock breaks; the number of strikes it took.
    int BreakWith(RockObjScript& rock, const std::string& tool) {
        int strikes = 0;
        // The cap ends the loop for a rock that never breaks, and the test then fails on the count
        // instead of hanging. The largest count expected below is 25.
        while (!rock.shouldBreakRock && strikes < 100) {
            Strike(rock, tool);
            Frames(1);
            ++strikes;
        }
        return strikes;
    }
    // The units of the item lying in the world.
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.activeScene()->objects())
            if (o->name == name && !o->isTemplate())
                n += o->GetComponent<InventoryItemDescription>()->itemCount;
        return n;
    }
    const Tile* WalkTile(const char* map) const {
        return engine.activeScene()
            ->Find(std::string("Grid/") + map)
            ->GetComponent<Tilemap>()
            ->GetTile(kCellIndex);
    }

    std::vector<Sprite> sprites;
    const Tile* block = nullptr;
    // Set anew by each Build, so it is null until the first Load.
    GameObject* rockTemplate = nullptr;

private:
    void Build(Scene& s) {
        GameObject& grid = s.CreateObject("Grid");
        for (const char* name : {"Walkable", "NPCWalkable"})
            s.CreateObject(name, &grid).AddComponent<Tilemap>().SetBounds({{0, 0, 0}, {8, 8, 1}});
        rockTemplate = &s.CreateTemplate("Rock");
        rockTemplate->tag = RockObjScript::kTag;
        // A look that belongs to no kind, so a test can tell that the rock left its sprite alone.
        rockTemplate->AddComponent<SpriteRenderer>().sprite = Picture("template");
        rockTemplate->AddComponent<BoxCollider2D>();
        auto& rock = rockTemplate->AddComponent<RockObjScript>();
        rock.nonWalkableTile = block;
        rock.nonWalkableNPCTile = block;
        rockTemplate->AddComponent<InteractScript>().interactableItemsList = {
            "StonePick", "CopperPick", "SilverPick", "GoldPick", "Pebble"};
        rockTemplate->AddComponent<VibrateGameObjScript>().timeReductionSpeed = 1;
        // Pushes the assets in kKinds order, which ties the position in rockDataAssets to the
        // grade.
        for (size_t i = 0; i < 4; ++i) {
            GameObject& ore = s.CreateTemplate(kOres[i]);
            auto& record = ore.AddComponent<InventoryItemDescription>();
            record.itemName = kOres[i];
            record.itemCount = 0;  // as the catalogue's templates are
            auto& data = s.CreateTemplate(std::string(kKinds[i]) + "Data").AddComponent<RocksDataAsset>();
            data.rockName = kKinds[i];
            for (const char* look : {"normal", "normal#1", "normal#2"})
                data.softRocks.push_back(Picture(std::string(kKinds[i]) + "/" + look));
            data.hardRock = Picture(std::string(kKinds[i]) + "/hard");
            data.itemDrop = &ore;
            rock.rockDataAssets.push_back(&data);
        }
    }
};

TEST_F(RockObjScriptTest, BreaksToTheHitsItsHardnessGradeAndThePicksStrengthNeed) {
    struct Case {
        const char* kind;
        bool hard;
        const char* tool;
        int hits;
    };
    // The counts agree with the hit tables: a normal StoneRock takes 3, 2 and 1 hits at strengths
    // 0, 1 and 2. Pebble names no tier and so strikes at strength 0, and a hard GoldRock runs
    // through 25, 18, 15, 10 and 5.
    const Case cases[] = {
        {"StoneRock", false, "Pebble", 3},     {"StoneRock", false, "StonePick", 2},
        {"StoneRock", false, "CopperPick", 1}, {"StoneRock", false, "GoldPick", 1},
        {"CopperRock", false, "StonePick", 8}, {"SilverRock", false, "SilverPick", 2},
        {"GoldRock", false, "GoldPick", 2},    {"GoldRock", true, "Pebble", 25},
        {"GoldRock", true, "StonePick", 18},   {"GoldRock", true, "CopperPick", 15},
        {"GoldRock", true, "SilverPick", 10},  {"GoldRock", true, "GoldPick", 5},
        {"StoneRock", true, "GoldPick", 3},    {"CopperRock", true, "CopperPick", 5},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so no broken rock or dropped ore is carried over.
        Load();
        RockObjScript& rock = Rock(c.kind, c.hard);
        EXPECT_EQ(BreakWith(rock, c.tool), c.hits) << c.kind << (c.hard ? " hard " : " ") << c.tool;
        EXPECT_FALSE(rock.gameObject().GetComponent<InteractScript>()->canIntereact);
    }
}

TEST_F(RockObjScriptTest, DropsItsGradesOreFourFromAHardRockAndOneOrTwoFromANormalOne) {
    for (size_t grade = 0; grade < 4; ++grade)
        for (bool hard : {false, true})
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                // Seeded before the rock exists, so each run is repeatable; six seeds vary the
                // random drop of a normal rock.
                engine.random.Seed(seed);
                Load();
                RockObjScript& rock = Rock(kKinds[grade], hard);
                EXPECT_EQ(rock.rockGrade, int(grade));
                BreakWith(rock, "GoldPick");
                Frames(1);
                const int ore = CopiesOf(kOres[grade]);
                if (hard) {
                    EXPECT_EQ(ore, 4) << kKinds[grade];
                } else {
                    EXPECT_TRUE(ore == 1 || ore == 2) << kKinds[grade] << " dropped " << ore;
                }
                // The three other ores must be absent, which catches a drop taken from the wrong
                // data asset.
                for (size_t other = 0; other < 4; ++other) {
                    if (other == grade) continue;
                    EXPECT_EQ(CopiesOf(kOres[other]), 0) << kOres[other];
                }
            }
}

TEST_F(RockObjScriptTest, ABrokenRockIsHiddenAndItsCellWalkableAgainOnTheTickItBreaks) {
    Load();
    RockObjScript& rock = Rock("SilverRock", false);
    // Checked before the strikes, since the nullptr expected at the end would also hold for a rock
    // that never took its cell.
    EXPECT_EQ(WalkTile("Walkable"), block);
    EXPECT_EQ(WalkTile("NPCWalkable"), block);
    BreakWith(rock, "GoldPick");
    EXPECT_TRUE(rock.gameObject().activeSelf()) << "the ore drops on the next tick";
    Frames(1);
    EXPECT_FALSE(rock.gameObject().activeSelf());
    EXPECT_EQ(WalkTile("Walkable"), nullptr);
    EXPECT_EQ(WalkTile("NPCWalkable"), nullptr);
}

TEST_F(RockObjScriptTest, ARockShownAgainAfterItsOreDroppedDropsNothingMore) {
    Load();
    RockObjScript& rock = Rock("CopperRock", true);
    BreakWith(rock, "GoldPick");
    Frames(1);
    // The flag is down again once the ore is out. Left up, it could set off a second drop when the
    // rock is shown again, and the count would pass 4.
    EXPECT_FALSE(rock.shouldBreakRock);
    rock.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(CopiesOf("CopperOre"), 4);
    EXPECT_TRUE(rock.gameObject().activeSelf());
}

TEST_F(RockObjScriptTest, ShowsTheHardLookOrOneOfTheNormalLooksOfItsKind) {
    Load();
    EXPECT_EQ(Rock("SilverRock", true).gameObject().GetComponent<SpriteRenderer>()->sprite,
              Picture("SilverRock/hard"));
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine.random.Seed(seed);
        const std::string shown =
            Rock("SilverRock", false).gameObject().GetComponent<SpriteRenderer>()->sprite->name;
        // rfind with position 0 matches only at the start, so "SilverRock/normal#2" passes and
        // "SilverRock/hard" does not.
        EXPECT_EQ(shown.rfind("SilverRock/normal", 0), 0u) << shown;
    }
}

TEST_F(RockObjScriptTest, ARockOfAnUnknownKindKeepsItsTemplatesLookAndGradeAndDropsNothing) {
    Load();
    RockObjScript& rock = Rock("MarbleRock", false);
    EXPECT_EQ(rock.gameObject().GetComponent<SpriteRenderer>()->sprite, Picture("template"));
    EXPECT_EQ(rock.rockGrade, 0);
    // The strike count is not checked here; the hidden rock below shows that it did break.
    BreakWith(rock, "GoldPick");
    Frames(1);
    EXPECT_FALSE(rock.gameObject().activeSelf());
    for (const char* ore : kOres) EXPECT_EQ(CopiesOf(ore), 0);
}

}  // namespace
}  // namespace furrow
