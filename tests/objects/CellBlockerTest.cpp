/*
 * Checks that an object with a CellBlocker puts the block tile on the cell under it when it enters
 * the scene. Each test sets build, which fills the scene that Load then returns, and the marking
 * tests read the tiles back from the maps by path. Walkable and NPCWalkable are marked,
 * NonFarmable is not, and a scene without maps still loads.
 */
#include "objects/CellBlocker.hpp"

#include "platform/EngineFixture.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {
namespace {

class CellBlockerTest : public testing::EngineFixture {
protected:
    // Added before any Load, so the tile exists when the blockers run; the tests compare its
    // address.
    CellBlockerTest() { block = &assets.tiles.Add({"block", nullptr, Color{}}); }

    static Tilemap& Map(Scene& s, GameObject& grid, const std::string& name) {
        auto& map = s.CreateObject(name, &grid).AddComponent<Tilemap>();
        map.SetBounds({{0, 0, 0}, {8, 8, 1}});
        return map;
    }

    const Tile* block = nullptr;
};

TEST_F(CellBlockerTest, TakesTheCellItStandsOnOnBothWalkingMapsAndNoOtherMap) {
    build = [](Scene& s) {
        GameObject& grid = s.CreateObject("Grid");
        for (const char* name : {"Walkable", "NPCWalkable", "NonFarmable"}) Map(s, grid, name);
        GameObject& rock = s.CreateObject("Rock");
        // Position 3.5, 2.5 lies in cell 3, 2; the neighbours 2, 2 and 3, 3 must stay empty.
        rock.SetPosition({3.5f, 2.5f, 0});
        rock.AddComponent<CellBlocker>();
    };
    Scene& s = Load();
    for (const char* path : {"Grid/Walkable", "Grid/NPCWalkable"}) {
        const auto* map = s.Find(path)->GetComponent<Tilemap>();
        EXPECT_EQ(map->GetTile({3, 2, 0}), block) << path;
        EXPECT_EQ(map->GetTile({2, 2, 0}), nullptr) << path;
        EXPECT_EQ(map->GetTile({3, 3, 0}), nullptr) << path;
    }
    EXPECT_EQ(s.Find("Grid/NonFarmable")->GetComponent<Tilemap>()->GetTile({3, 2, 0}), nullptr);
}

TEST_F(CellBlockerTest, AThingPlacedDuringPlayTakesItsCellAtOnce) {
    build = [](Scene& s) {
        GameObject& grid = s.CreateObject("Grid");
        Map(s, grid, "Walkable");
        s.CreateTemplate("Tree").AddComponent<CellBlocker>();
    };
    Scene& s = Load();
    // Coordinates round down, not to the nearest: 5.2, 6.9 is cell 5, 6.
    s.Instantiate(*s.FindTemplate("Tree"), {5.2f, 6.9f, 0});
    EXPECT_EQ(s.Find("Grid/Walkable")->GetComponent<Tilemap>()->GetTile({5, 6, 0}), block);
}

TEST_F(CellBlockerTest, WithoutWalkingMapsNothingIsMarked) {
    build = [](Scene& s) { s.CreateObject("Rock").AddComponent<CellBlocker>(); };
    EXPECT_NE(Load().Find("Rock"), nullptr);
}

}  // namespace
}  // namespace furrow
