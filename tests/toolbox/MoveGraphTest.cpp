/*
 * Checks which cells MoveGraph offers as steps, in what order, and what a step costs. The expected
 * lists are compared element by element, so a change of order fails just as a missing cell does.
 */
#include "toolbox/MoveGraph.hpp"

#include <gtest/gtest.h>

#include "toolbox/MapMaker.hpp"

namespace furrow::Toolbox {
namespace {

using Cells = std::vector<Cell>;

Cells NeighborsOf(const Tilemap& map, Cell v) {
    Cells cells;
    MoveGraph(map).Neighbors(v, cells);
    return cells;
}

TEST(MoveGraphTest, OpenGroundGivesSidesThenDiagonalsInTableOrder) {
    Tilemap map;
    Testing::Draw(map, {"...", "...", "..."});
    EXPECT_EQ(
        NeighborsOf(map, {1, 1, 0}),
        Cells({{2, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 2, 0}, {2, 0, 0}, {0, 0, 0}, {0, 2, 0}, {2, 2, 0}}));
}

TEST(MoveGraphTest, BlockedSideCellRulesOutBothDiagonalsPastIt) {
    Tilemap map;
    Testing::Draw(map, {"...", "..#", "..."});  // (2,1) blocked
    EXPECT_EQ(NeighborsOf(map, {1, 1, 0}), Cells({{1, 0, 0}, {0, 1, 0}, {1, 2, 0}, {0, 0, 0}, {0, 2, 0}}));
}

TEST(MoveGraphTest, EdgeOfTheMapAndBlockedCellsAreNotNeighbours) {
    Tilemap map;
    // The first string is the top row, so its '#' lands at y = 1.
    Testing::Draw(map, {"#.", ".."});  // (0,1) blocked
    EXPECT_EQ(NeighborsOf(map, {0, 0, 0}), Cells({{1, 0, 0}}));
    // (0,0) is free but absent, because that diagonal passes the blocked (0,1).
    EXPECT_EQ(NeighborsOf(map, {1, 1, 0}), Cells({{1, 0, 0}}));
}

TEST(MoveGraphTest, CostIsOneForASideStepAndRootTwoForADiagonal) {
    // The map stays empty: the cost depends on the two cells alone.
    const Tilemap map;
    EXPECT_EQ(MoveGraph(map).Cost({0, 0, 0}, {0, 1, 0}), 1.0f);
    EXPECT_EQ(MoveGraph(map).Cost({0, 0, 0}, {-1, 1, 0}), 1.4142135f);
}

}  // namespace
}  // namespace furrow::Toolbox
