/*
 * Checks the routes AStar gives on maps and graphs mostly small enough to follow by hand. Tests
 * draw or open a map, block some cells and compare the whole list of cells, which holds the start,
 * the turns and the end. FindPath wants the goal itself, while FindPathClosest may end on a free
 * cell in its place; OpenCells gathers such cells and ClosestCell picks one, and both are also
 * checked alone. Each test builds its own data, so their order does not matter.
 */
#include "toolbox/AStar.hpp"

#include <gtest/gtest.h>

#include "toolbox/MapMaker.hpp"
#include "toolbox/MoveGraph.hpp"
#include "toolbox/TilemapExtensions.hpp"

namespace furrow::Toolbox {
namespace {

using Testing::Draw;
using Testing::kWall;
using Cells = std::vector<Cell>;

// A single layer of w x h cells from (0,0,0) with no tile set, so every cell is free and the last
// one is (w-1, h-1, 0).
Tilemap OpenMap(int w, int h) {
    Tilemap map;
    map.SetBounds({{0, 0, 0}, {w, h, 1}});
    return map;
}

TEST(AStarTest, StartEqualToGoalIsTheStartAlone) {
    const Tilemap map = OpenMap(4, 4);
    EXPECT_EQ(AStar::FindPathClosest(map, Cell{2, 1, 0}, Cell{2, 1, 0}), Cells({{2, 1, 0}}));
    EXPECT_EQ(AStar::FindPath(map, Cell{2, 1, 0}, Cell{2, 1, 0}), Cells({{2, 1, 0}}));
}

// The free row is y = 1 with x from 0 to 3; (1,1) and (2,1) lie inside the straight run and are
// left out of the route.
TEST(AStarTest, StraightCorridorKeepsOnlyItsEnds) {
    Tilemap map;
    Draw(map, {"#####", "....#", "#####"});
    EXPECT_EQ(AStar::FindPathClosest(map, Cell{0, 1, 0}, Cell{3, 1, 0}), Cells({{0, 1, 0}, {3, 1, 0}}));
}

TEST(AStarTest, LShapedCorridorKeepsTheCorner) {
    Tilemap map;
    Draw(map, {"##.", "##.", "..."});
    EXPECT_EQ(AStar::FindPathClosest(map, Cell{0, 0, 0}, Cell{2, 2, 0}),
              Cells({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
}

TEST(AStarTest, DiagonalStepNeverCutsABlockedCorner) {
    Tilemap map;
    Draw(map, {"..", "#."});  // (0,0) blocked: (0,1) -> (1,0) would cut it
    EXPECT_EQ(AStar::FindPath(map, Cell{0, 1, 0}, Cell{1, 0, 0}), Cells({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
}

TEST(AStarTest, OpenDiagonalIsOneStraightLeg) {
    const Tilemap map = OpenMap(5, 5);
    EXPECT_EQ(AStar::FindPath(map, Cell{0, 0, 0}, Cell{4, 4, 0}), Cells({{0, 0, 0}, {4, 4, 0}}));
}

// The wall at x = 2 spans all three rows. The goal (3,1) is itself free, so even FindPathClosest
// puts no other cell in its place and gives no route.
TEST(AStarTest, WalledOffGoalHasNoRoute) {
    Tilemap map;
    Draw(map, {"..#.", "..#.", "..#."});
    EXPECT_FALSE(AStar::FindPathClosest(map, Cell{0, 0, 0}, Cell{3, 1, 0}));
    EXPECT_FALSE(AStar::FindPath(map, Cell{0, 0, 0}, Cell{3, 1, 0}));
}

TEST(AStarTest, BlockedGoalGivesNoRouteWithoutSubstitution) {
    Tilemap map = OpenMap(5, 5);
    map.SetTile({2, 2, 0}, &kWall);
    EXPECT_FALSE(AStar::FindPath(map, Cell{0, 0, 0}, Cell{2, 2, 0}));
}

// The start is already a free cell beside the goal, so it is its own best substitute: starting at
// (3,2), for instance, gives just (3,2).
TEST(AStarTest, BlockedGoalNextToTheStartKeepsTheCharacterInPlace) {
    Tilemap map = OpenMap(5, 5);
    map.SetTile({2, 2, 0}, &kWall);
    for (const Cell& d : std::vector<Cell>{{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}}) {
        const Cell start = Cell{2, 2, 0} + d;
        EXPECT_EQ(AStar::FindPathClosest(map, start, Cell{2, 2, 0}), Cells({start}));
    }
}

// Both offsets are taken from the goal, not from the start. With the goal at (2,2), {1,1} and
// {1,0} mean a start at (3,3) that must end at (3,2) and not at (2,3), which is just as near.
struct DiagonalStartCase {
    Cell startOffset, expectedOffset;
};

class BlockedGoalDiagonalStart : public testing::TestWithParam<DiagonalStartCase> {};

// Both shared side cells tie; the one whose direction from the goal comes first among the side steps wins.
TEST_P(BlockedGoalDiagonalStart, PicksTheSideCellFirstInDirectionOrder) {
    Tilemap map = OpenMap(5, 5);
    const Cell goal{2, 2, 0};
    map.SetTile(goal, &kWall);
    const Cell start = goal + GetParam().startOffset, target = goal + GetParam().expectedOffset;
    EXPECT_EQ(AStar::FindPathClosest(map, start, goal), Cells({start, target}));
}

// Together the cases fix the order right, down, left, up. Each start touches two side cells of the
// goal: from (1,3), for example, left (1,2) has to beat up (2,3).
INSTANTIATE_TEST_SUITE_P(AStarTest, BlockedGoalDiagonalStart,
                         testing::Values(DiagonalStartCase{{1, 1, 0}, {1, 0, 0}},
                                         DiagonalStartCase{{-1, -1, 0}, {0, -1, 0}},
                                         DiagonalStartCase{{1, -1, 0}, {1, 0, 0}},
                                         DiagonalStartCase{{-1, 1, 0}, {-1, 0, 0}}));

TEST(AStarTest, BlockedGoalFarAwayWalksToTheNearestFreeCellBesideIt) {
    Tilemap map;
    Draw(map, {".......", ".......", "...#...", ".......", "......."});
    // Goal (3,2) is a rock; the start is left of it two cells away: the left neighbour is closest.
    EXPECT_EQ(AStar::FindPathClosest(map, Cell{0, 2, 0}, Cell{3, 2, 0}), Cells({{0, 2, 0}, {2, 2, 0}}));
}

TEST(AStarTest, GoalOutsideTheMapUsesTheFreeCellBesideIt) {
    const Tilemap map = OpenMap(4, 4);
    EXPECT_EQ(AStar::FindPathClosest(map, Cell{0, 0, 0}, Cell{4, 0, 0}), Cells({{0, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(AStar::OpenCells(map, Cell{0, 0, 0}, Cell{4, 0, 0}), Cells({{3, 0, 0}}));
}

TEST(AStarTest, GoalFarOutsideTheMapHasNoCandidateAndNoRoute) {
    const Tilemap map = OpenMap(3, 3);
    EXPECT_TRUE(AStar::OpenCells(map, Cell{0, 0, 0}, Cell{9, 9, 0}).empty());
    EXPECT_FALSE(AStar::FindPathClosest(map, Cell{0, 0, 0}, Cell{9, 9, 0}));
}

TEST(AStarTest, BlockedStartLeavesThroughItsFreeNeighbours) {
    Tilemap map = OpenMap(4, 1);
    map.SetTile({0, 0, 0}, &kWall);
    EXPECT_EQ(AStar::FindPath(map, Cell{0, 0, 0}, Cell{3, 0, 0}), Cells({{0, 0, 0}, {3, 0, 0}}));
}

TEST(AStarTest, StartOutsideTheMapStepsOntoIt) {
    const Tilemap map = OpenMap(4, 1);
    EXPECT_EQ(AStar::FindPath(map, Cell{-1, 0, 0}, Cell{3, 0, 0}), Cells({{-1, 0, 0}, {3, 0, 0}}));
    EXPECT_FALSE(AStar::FindPath(map, Cell{-2, 0, 0}, Cell{3, 0, 0}));
}

// All three cells are 1 from the goal (2,2). (3,2) and (2,3) are also both 1 from the start (3,3),
// so the earlier in the list wins; an empty list gives back the goal.
TEST(AStarTest, ClosestCellPrefersTheEarliestOnTies) {
    const Cells open{{3, 2, 0}, {2, 3, 0}, {1, 2, 0}};
    EXPECT_EQ(AStar::ClosestCell(open, Cell{3, 3, 0}, Cell{2, 2, 0}), (Cell{3, 2, 0}));
    EXPECT_EQ(AStar::ClosestCell({}, Cell{3, 3, 0}, Cell{2, 2, 0}), (Cell{2, 2, 0}));
}

TEST(AStarTest, OpenCellsKeepsEveryCellThatWasBestWhenMet) {
    Tilemap map = OpenMap(5, 5);
    map.SetTile({2, 2, 0}, &kWall);
    // The four side cells tie at distance 1; ring 2 does not improve, so spreading stops there.
    EXPECT_EQ(AStar::OpenCells(map, Cell{0, 0, 0}, Cell{2, 2, 0}),
              Cells({{3, 2, 0}, {2, 1, 0}, {1, 2, 0}, {2, 3, 0}}));
}

// `path` is edited in place; `next` is the cell to follow it, which the call does not add, so
// `expected` never ends with it.
struct PruneCase {
    Cells path;
    Cell next;
    Cells expected;
};

class RemoveDuplicatesCase : public testing::TestWithParam<PruneCase> {};

TEST_P(RemoveDuplicatesCase, DropsOnlyCellsInsideAStraightRun) {
    Cells path = GetParam().path;
    AStar::RemoveDuplicates(path, GetParam().next);
    EXPECT_EQ(path, GetParam().expected);
}

// The last cell goes when the step into it and the step on to `next` point the same way: (0,0),
// (1,0) then (2,0) drops (1,0), while (2,1) makes a turn and keeps it. With fewer than two cells
// there is no direction to compare, and the path stays as it is.
INSTANTIATE_TEST_SUITE_P(AStarTest, RemoveDuplicatesCase,
                         testing::Values(PruneCase{{}, {1, 0, 0}, {}},
                                         PruneCase{{{0, 0, 0}}, {1, 0, 0}, {{0, 0, 0}}},
                                         PruneCase{{{0, 0, 0}, {1, 0, 0}}, {2, 0, 0}, {{0, 0, 0}}},
                                         PruneCase{{{0, 0, 0}, {1, 0, 0}}, {2, 1, 0}, {{0, 0, 0}, {1, 0, 0}}},
                                         PruneCase{{{0, 0, 0}, {1, 1, 0}}, {2, 2, 0}, {{0, 0, 0}}},
                                         PruneCase{{{0, 0, 0}, {1, 1, 0}}, {1, 2, 0}, {{0, 0, 0}, {1, 1, 0}}},
                                         // Long legs compare by the sign of each component.
                                         PruneCase{{{0, 0, 0}, {5, 0, 0}}, {6, 0, 0}, {{0, 0, 0}}}));

TEST(AStarTest, WorldEntriesGiveCellCentres) {
    Tilemap map = OpenMap(4, 4);
    map.origin = {10, 20, 0};
    map.cellSize = {2, 2, 1};
    // Cells are 2 wide from (10,20): x 10.5 falls in cell 0 with its centre at 11, and 17.9 in
    // cell 3 (7.9 / 2 = 3.95) with its centre at 17.
    const WorldPath path = AStar::FindPathClosest(map, Vector3{10.5f, 20.5f, 0}, Vector3{17.9f, 21, 0});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (std::vector<Vector3>{{11, 21, 0}, {17, 21, 0}}));
    EXPECT_FALSE(AStar::FindPath(map, Vector3{10.5f, 20.5f, 0}, Vector3{30, 21, 0}));
}

TEST(AStarTest, LinePathsWrapTheWorldRoute) {
    const Tilemap map = OpenMap(4, 4);
    const auto line = AStar::FindLinePathClosest(map, Vector3{0.5f, 0.5f, 0}, Vector3{3.5f, 0.5f, 0});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Points(), (std::vector<Vector3>{{0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}}));
    EXPECT_FLOAT_EQ(line->Length(), 3.0f);
    EXPECT_FALSE(AStar::FindLinePath(map, Vector3{0.5f, 0.5f, 0}, Vector3{9.5f, 0.5f, 0}));
    EXPECT_FALSE(AStar::ToLinePath(std::nullopt));
}

// A graph of cells on a line where two routes to the goal have the same cost and the same estimate:
// the route through the neighbour queued first must win.
class TwoWayGraph : public IGraph {
public:
    void Neighbors(Cell v, std::vector<Cell>& into) const override {
        if (v == Cell{0, 0, 0}) into.insert(into.end(), {{1, 0, 0}, {0, 1, 0}});
        if (v == Cell{1, 0, 0} || v == Cell{0, 1, 0}) into.push_back({1, 1, 0});
    }
    float Cost(Cell, Cell) const override { return 1; }
};

// With a zero estimate and each step costing 1, both middle cells wait at priority 1. (1,0) was
// queued first and reaches the goal at cost 2; the equal cost by (0,1) must not replace it.
TEST(AStarTest, EqualPrioritiesExpandTheEarlierQueuedFirst) {
    const auto zero = [](Cell, Cell) { return 0.0f; };
    EXPECT_EQ(AStar::FindPath(TwoWayGraph(), {0, 0, 0}, {1, 1, 0}, zero),
              Cells({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
}

TEST(AStarTest, GraphSearchMatchesTheTileMapSearch) {
    Tilemap map;
    Draw(map, {"......", ".####.", "....#.", "#.#...", "......"});
    const CellPath viaGraph = AStar::FindPath(MoveGraph(map), {0, 0, 0}, {3, 2, 0}, Heuristic::EuclideanDist);
    // Two missing routes would also compare equal, so a route must exist first.
    EXPECT_TRUE(viaGraph);
    EXPECT_EQ(viaGraph, AStar::FindPath(map, Cell{0, 0, 0}, Cell{3, 2, 0}));
}

// A goal deep inside a large blocked area: the traversal as written would take minutes; the search
// must still end promptly on a free cell as close to the goal as any.
TEST(AStarTest, BlockedGoalDeepInsideALargeBlockedAreaStillFindsTheNearestFreeCell) {
    Tile rock{"rock", nullptr, {}};
    Tilemap map;
    map.SetBounds({{0, 0, 0}, {101, 101, 1}});
    for (int x = 10; x <= 90; ++x)
        for (int y = 20; y <= 90; ++y) map.SetTile({x, y, 0}, &rock);
    const Cell goal{50, 40, 0};  // 20 rings from the free cells below the block
    const auto candidates = AStar::OpenCells(map, Cell{50, 5, 0}, goal);
    ASSERT_FALSE(candidates.empty());
    // Straight down, free ground is 21 cells off (y 40 to 19); the sides are 41 away and the top
    // 51, so (50,19) is the nearest, and it comes last among the candidates.
    EXPECT_EQ(candidates.back(), (Cell{50, 19, 0}));
    const auto path = AStar::FindPathClosest(map, Cell{50, 5, 0}, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->back(), (Cell{50, 19, 0}));
}

// Where the traversal ends within its budget, the ring-by-ring form picks the same cell.
TEST(AStarTest, RingByRingCandidatesAgreeOnTheChosenCellForShallowAreas) {
    Tile rock{"rock", nullptr, {}};
    for (int size = 1; size <= 7; ++size) {
        Tilemap map;
        map.SetBounds({{0, 0, 0}, {20, 20, 1}});
        for (int x = 5; x < 5 + size; ++x)
            for (int y = 6; y < 6 + size; ++y) map.SetTile({x, y, 0}, &rock);
        const Cell start{1, 1, 0};
        for (int x = 5; x < 5 + size; ++x)
            for (int y = 6; y < 6 + size; ++y) {
                // Each blocked cell is the goal once, up to the middle of the largest block,
                // (8,9), four steps from free ground.
                const Cell goal{x, y, 0};
                // Only the chosen cells are compared, so the two candidate lists may differ.
                EXPECT_EQ(AStar::ClosestCell(AStar::OpenCells(map, start, goal), start, goal),
                          AStar::ClosestCell(AStar::OpenCellsRingByRing(map, start, goal), start, goal))
                    << "block " << size << ", goal " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace furrow::Toolbox
