/*
 * Checks the tile map helpers that take either a cell or a world position: bounds, free cells,
 * tile lookup, cell centres and copying bounds. The fixture map is shifted from the world origin,
 * so a helper that mixes up cell and world coordinates gives a wrong answer.
 */
#include "toolbox/TilemapExtensions.hpp"

#include <gtest/gtest.h>

#include "toolbox/MapMaker.hpp"

namespace furrow::Toolbox {
namespace {

using Testing::kWall;

class TilemapExtensionsTest : public testing::Test {
protected:
    void SetUp() override {
        // World x is cell x minus 2, so the wall in cell (1,1) has its centre at (-0.5, 1.5).
        map.origin = {-2, 0, 0};
        map.SetBounds({{0, 0, 0}, {3, 2, 1}});
        map.SetTile({1, 1, 0}, &kWall);
    }
    Tilemap map;
};

// A cell with the answers expected for it; outside the map both are false.
struct CellCase {
    Cell cell;
    bool inBounds, empty;
};

class TilemapCellTests : public TilemapExtensionsTest, public testing::WithParamInterface<CellCase> {};

TEST_P(TilemapCellTests, BoundsAndFreeCells) {
    const CellCase& c = GetParam();
    EXPECT_EQ(TilemapExtensions::IsInBounds(map, c.cell), c.inBounds);
    EXPECT_EQ(TilemapExtensions::IsCellEmpty(map, c.cell), c.empty);
    if (c.cell.z != 0) return;  // world positions always map to the flat layer
    // Asks the same questions through the world position, which must lead back to the same cell.
    const Vector3 centre = map.GetCellCenterWorld(c.cell);
    EXPECT_EQ(TilemapExtensions::IsInBounds(map, centre), c.inBounds);
    EXPECT_EQ(TilemapExtensions::IsCellEmpty(map, centre), c.empty);
}

INSTANTIATE_TEST_SUITE_P(TilemapExtensionsTest, TilemapCellTests,
                         testing::Values(CellCase{{0, 0, 0}, true, true}, CellCase{{1, 1, 0}, true, false},
                                         CellCase{{2, 1, 0}, true, true},
                                         // One step outside: no tile there, yet not free.
                                         CellCase{{3, 0, 0}, false, false},
                                         CellCase{{-1, 0, 0}, false, false},
                                         CellCase{{0, 2, 0}, false, false},
                                         CellCase{{0, 0, 1}, false, false}));

TEST_F(TilemapExtensionsTest, GetTileAtWorldPosition) {
    EXPECT_EQ(TilemapExtensions::GetTile(map, Vector3{-0.5f, 1.5f, 0}), &kWall);
    EXPECT_EQ(TilemapExtensions::GetTile(map, Vector3{-1.5f, 1.5f, 0}), nullptr);
    // x = 40 falls in cell 42, far outside the map; the lookup answers null there.
    EXPECT_EQ(TilemapExtensions::GetTile(map, Vector3{40, 1.5f, 0}), nullptr);
}

TEST_F(TilemapExtensionsTest, CellCentresOfAListKeepTheOrder) {
    // No path stays no path, while an empty path stays an empty path; the two must not be
    // confused.
    EXPECT_EQ(TilemapExtensions::GetCellCenterWorld(map, CellPath{}), WorldPath{});
    EXPECT_EQ(TilemapExtensions::GetCellCenterWorld(map, CellPath{std::vector<Cell>{}}),
              WorldPath{std::vector<Vector3>{}});
    EXPECT_EQ(TilemapExtensions::GetCellCenterWorld(map, std::vector<Cell>{{2, 0, 0}, {0, 1, 0}}),
              (std::vector<Vector3>{{0.5f, 0.5f, 0}, {-1.5f, 1.5f, 0}}));
}

TEST_F(TilemapExtensionsTest, CopyBoundsTakesTheOtherMapsBox) {
    Tilemap other;
    // This box differs from the fixture's in its first corner as well as its second, so copying
    // just one of them fails.
    other.SetBounds({{-4, 1, 0}, {7, 3, 1}});
    TilemapExtensions::CopyBounds(map, other);
    EXPECT_EQ(map.cellBounds(), other.cellBounds());
}

}  // namespace
}  // namespace furrow::Toolbox
