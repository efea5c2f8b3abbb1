/*
 * Checks the breadth-first walks over a grid: the full traversal, the search for a cell that meets
 * a condition, and the search for the closest free cell. Visiting order is part of the contract,
 * since it decides which of several equally near cells is returned. The cell forms are tested
 * first, then the world forms, which convert a position to its cell and answer with cell centres.
 * A last random test holds the closest-cell walk to the result of the plain search.
 */
#include "toolbox/TilemapBreadthFirst.hpp"

#include <gtest/gtest.h>

#include <map>

#include "toolbox/MapMaker.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {
namespace {

using Testing::kWall;
using Cells = std::vector<Cell>;

// Both limits are inclusive, so -1 to 1 spans three cells a side; cells off layer 0 are outside.
bool InBox(Cell c, int lo, int hi) {
    return c.x >= lo && c.x <= hi && c.y >= lo && c.y <= hi && c.z == 0;
}

TEST(TilemapBreadthFirstTest, TraversalOfABoxListsEveryCellOnceInRingOrder) {
    const auto inside = [](Cell, Cell n) { return InBox(n, -1, 1); };
    // The steps go right, down, left, up. The second ring follows from the first: (1,0) adds
    // (1,-1) and (1,1), (0,-1) adds (-1,-1), and (-1,0) adds (-1,1). Repeats are left out of the
    // result.
    const Cells cells = TilemapBreadthFirst::BreadthFirstTraversal({0, 0, 0}, Utils::FourDirections, inside);
    EXPECT_EQ(cells, Cells({{0, 0, 0},
                            {1, 0, 0},
                            {0, -1, 0},
                            {-1, 0, 0},
                            {0, 1, 0},
                            {1, -1, 0},
                            {1, 1, 0},
                            {-1, -1, 0},
                            {-1, 1, 0}}));
}

// A cell reached from several cells before it is processed is queued, and processed, once for each;
// the predicate hears about every neighbour of every processing.
TEST(TilemapBreadthFirstTest, TraversalAsksAboutEveryNeighbourOfEveryProcessing) {
    // Counts predicate calls by the cell being processed; with four directions, one processing
    // adds 4.
    std::map<std::pair<int, int>, int> asked;
    const auto inside = [&](Cell c, Cell n) {
        ++asked[{c.x, c.y}];
        return InBox(n, 0, 1);
    };
    TilemapBreadthFirst::BreadthFirstTraversal({0, 0, 0}, Utils::FourDirections, inside);
    // (1,1) is queued by (1,0) and by (0,1) before it is processed, so it is processed twice.
    EXPECT_EQ(asked[std::make_pair(1, 1)], 8);
    // The start is met again from (1,0) and (0,1), but by then it has been processed, so it is not
    // queued a second time.
    EXPECT_EQ(asked[std::make_pair(0, 0)], 4);
    EXPECT_EQ(asked[std::make_pair(1, 0)], 4);
}

TEST(TilemapBreadthFirstTest, SearchTestsTheStartFirstThenGoesByRings) {
    const auto always = [](Cell, Cell) { return true; };
    const auto found = TilemapBreadthFirst::BreadthFirstSearch(
        {5, 5, 0}, Utils::FourDirections, [](Cell) { return true; }, always);
    EXPECT_EQ(found, (Cell{5, 5, 0}));
    const auto far = TilemapBreadthFirst::BreadthFirstSearch(
        {0, 0, 0}, Utils::FourDirections, [](Cell c) { return c.x + c.y == 2 && c.y > 0; }, always);
    EXPECT_EQ(far, (Cell{1, 1, 0}));  // reached from (1,0) before (0,2) is reached from (0,1)
}

TEST(TilemapBreadthFirstTest, SearchThatRunsOutGivesNothing) {
    // The box is what ends this search: with a predicate that accepts every step, the grid has no
    // edge and the condition never holds within reach of a finite walk.
    const auto inside = [](Cell, Cell n) { return InBox(n, 0, 2); };
    EXPECT_FALSE(TilemapBreadthFirst::BreadthFirstSearch(
        {0, 0, 0}, Utils::FourDirections, [](Cell c) { return c.x > 5; }, inside));
}

TEST(TilemapBreadthFirstTest, WorldFormsWorkInCellCentres) {
    Tilemap map;
    map.origin = {10, 0, 0};
    map.SetBounds({{0, 0, 0}, {3, 3, 1}});
    const auto inside = [&](Cell, Cell n) { return map.cellBounds().Contains(n); };
    // With the origin at x = 10, the position (10.2, 0.9) lies in cell (0,0), whose centre is
    // (10.5, 0.5). The walk therefore starts from that centre and not from the position passed in.
    const std::vector<Vector3> centres =
        TilemapBreadthFirst::BreadthFirstTraversal(map, Vector3{10.2f, 0.9f, 0}, inside);
    ASSERT_EQ(centres.size(), 9u);
    EXPECT_EQ(centres[0], (Vector3{10.5f, 0.5f, 0}));
    EXPECT_EQ(centres[1], (Vector3{11.5f, 0.5f, 0}));
    const auto found = TilemapBreadthFirst::BreadthFirstSearch(
        map, Vector3{10.2f, 0.9f, 0}, [](Cell c) { return c.y == 2; }, inside);
    // The condition is asked in cell coordinates while the answer is in world space: cell (0,2)
    // becomes (10.5, 2.5).
    EXPECT_EQ(found, (Vector3{10.5f, 2.5f, 0}));
}

class ClosestEmptyCellTest : public testing::Test {
protected:
    void SetUp() override { map.SetBounds({{0, 0, 0}, {5, 5, 1}}); }
    // Starts from the centre of the cell, so that rounding cannot shift the start to a neighbour.
    std::optional<Vector3> From(Cell c) {
        return TilemapBreadthFirst::ClosestEmptyCell(map, map.GetCellCenterWorld(c));
    }
    Tilemap map;
};

TEST_F(ClosestEmptyCellTest, FreeCellIsItsOwnAnswer) {
    EXPECT_EQ(From({2, 2, 0}), (Vector3{2.5f, 2.5f, 0}));
}

TEST_F(ClosestEmptyCellTest, BlockedCellWithFreeSidesTakesTheRightNeighbour) {
    map.SetTile({2, 2, 0}, &kWall);
    // All four sides are equally near; right wins because it comes first in the direction order.
    EXPECT_EQ(From({2, 2, 0}), (Vector3{3.5f, 2.5f, 0}));
}

TEST_F(ClosestEmptyCellTest, WalksAcrossABlockedPatch) {
    // Only column 4 stays free, so the walk has to pass through blocked cells to reach (4,2).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) map.SetTile({x, y, 0}, &kWall);
    EXPECT_EQ(From({0, 2, 0}), (Vector3{4.5f, 2.5f, 0}));
}

TEST_F(ClosestEmptyCellTest, StartOutsideTheMapFindsTheNearestEdgeCell) {
    // Cells outside the map do not count as free, yet the walk may cross them: from x = -3 it
    // takes three steps to reach x = 0.
    EXPECT_EQ(From({-3, 2, 0}), (Vector3{0.5f, 2.5f, 0}));
}

// Without any free cell the walk would never end; it gives up instead.
TEST_F(ClosestEmptyCellTest, MapWithoutFreeCellsGivesNothing) {
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) map.SetTile({x, y, 0}, &kWall);
    EXPECT_FALSE(From({2, 2, 0}));
    EXPECT_FALSE(From({-40, 7, 0}));
    // A map without bounds has no free cell either.
    EXPECT_FALSE(TilemapBreadthFirst::ClosestEmptyCell(Tilemap(), Vector3{0, 0, 0}));
}

// Free cells that no walk along the given steps can reach end the search too.
TEST_F(ClosestEmptyCellTest, UnreachableFreeCellGivesNothing) {
    // Column 4 is free, but steps that only go up never leave column 0.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) map.SetTile({x, y, 0}, &kWall);
    const Cell upOnly[] = {{0, 1, 0}};
    EXPECT_FALSE(TilemapBreadthFirst::ClosestEmptyCell(map, Vector3{0.5f, 0.5f, 0}, upOnly));
}

// The bounded walk must pick the very cell the plain breadth-first search picks, ties included.
TEST_F(ClosestEmptyCellTest, SameCellAsThePlainSearch) {
    Random random(11);
    for (int round = 0; round < 300; ++round) {
        map.ClearAllTiles();
        Testing::Scatter(map, random, 0.75f);
        const Cell start = Testing::RandomCell(random, map.cellBounds(), 2);
        // Odd rounds use eight directions, even rounds four. The tables differ in length, so both
        // are turned into spans to give the conditional one type.
        const auto directions = round % 2 ? std::span<const Cell>(Utils::EightDirections)
                                          : std::span<const Cell>(Utils::FourDirections);
        const auto plain = TilemapBreadthFirst::BreadthFirstSearch(
            map, map.GetCellCenterWorld(start), directions, [&](Cell c) { return map.IsFree(c); },
            [](Cell, Cell) { return true; });
        if (!plain) continue;  // the plain search only ends when a free cell exists
        EXPECT_EQ(TilemapBreadthFirst::ClosestEmptyCell(map, map.GetCellCenterWorld(start), directions),
                  plain)
            << "round " << round;
    }
}

}  // namespace
}  // namespace furrow::Toolbox
