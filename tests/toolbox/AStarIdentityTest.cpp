// The fast search against the plain one on many generated maps: every route must be the very same list
// of cells, not just as long.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "toolbox/AStar.hpp"
#include "toolbox/MapMaker.hpp"
#include "toolbox/MoveGraph.hpp"
#include "toolbox/ReferenceAStar.hpp"

namespace furrow::Toolbox {
namespace {

using namespace Testing;

enum class Kind { Scatter, Maze, Walls, Open };

struct Family {
    const char* name;
    Kind kind;
    int minSize, maxSize;
    int maps;
    int queriesPerMap;
};

void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

void Fill(Tilemap& map, Random& random, Kind kind) {
    switch (kind) {
        case Kind::Scatter:
            Scatter(map, random, random.Range(0.05f, 0.45f));
            break;
        case Kind::Maze:
            Maze(map, random, random.Range(2, 4));
            break;
        case Kind::Walls:
            Walls(map, random, random.Range(1, 8));
            break;
        case Kind::Open:
            break;
    }
}

// Map bounds anywhere, sometimes two layers deep, so cell numbering and out-of-map starts get exercised.
Tilemap MakeMap(Random& random, const Family& family) {
    Tilemap map;
    const Cell origin{random.Range(-20, 20), random.Range(-20, 20), random.Range(0, 4) == 0 ? -1 : 0};
    const int depth = origin.z < 0 ? 2 : 1;
    map.SetBounds({origin,
                   {random.Range(family.minSize, family.maxSize + 1),
                    random.Range(family.minSize, family.maxSize + 1), depth}});
    Fill(map, random, family.kind);
    return map;
}

// A mix of goals: any cell, blocked ones, the start itself, and cells just outside the map.
Cell PickGoal(Random& random, const Tilemap& map, Cell start, int query) {
    const BoundsInt b = map.cellBounds();
    switch (query % 6) {
        case 0:
            return start;
        case 1:
            for (int tries = 0; tries < 20; ++tries) {
                const Cell c = RandomCell(random, b);
                if (map.HasTile(c)) return c;
            }
            return RandomCell(random, b);
        case 2:
            return RandomCell(random, b, 2);
        default:
            return RandomCell(random, b);
    }
}

std::string Describe(const CellPath& p) {
    if (!p) return "none";
    std::ostringstream s;
    for (const Cell& c : *p) s << '(' << c.x << ',' << c.y << ',' << c.z << ')';
    return s.str();
}

class AStarIdentity : public testing::TestWithParam<Family> {};

TEST_P(AStarIdentity, FastSearchReturnsTheReferenceRouteCellForCell) {
    const Family& family = GetParam();
    Random random(std::hash<std::string>{}(family.name));
    int routes = 0, missing = 0;
    for (int m = 0; m < family.maps; ++m) {
        const Tilemap map = MakeMap(random, family);
        for (int q = 0; q < family.queriesPerMap; ++q) {
            const Cell start = RandomCell(random, map.cellBounds(), q % 5 == 4 ? 1 : 0);
            const Cell goal = PickGoal(random, map, start, q);
            const CellPath expected = Reference::FindPathClosest(map, start, goal);
            const CellPath fast = AStar::FindPathClosest(map, start, goal);
            ASSERT_EQ(fast, expected) << family.name << " map " << m << " query " << q << "\n fast "
                                      << Describe(fast) << "\n reference " << Describe(expected);
            // Without substitution: a free goal gives the same route; a blocked one none, which the plain
            // search confirms only now and then as it has to exhaust the map to say so.
            const bool goalFree = map.IsFree(goal) || goal == start;
            const CellPath plain = goalFree ? expected
                                   : q % 3  ? CellPath{}
                                            : Reference::FindPath(map, start, goal);
            ASSERT_EQ(AStar::FindPath(map, start, goal), plain)
                << family.name << " map " << m << " query " << q;
            if (m % 2 == 0) {
                ASSERT_EQ(AStar::FindPath(MoveGraph(map), start, goal, Heuristic::EuclideanDist), plain)
                    << family.name << " map " << m << " query " << q;
            }
            (expected ? routes : missing)++;
        }
    }
    // The families are built to give both outcomes; a generator that stopped doing so would test little.
    EXPECT_GT(routes, family.maps);
    if (family.kind != Kind::Open) {
        EXPECT_GT(missing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedMaps, AStarIdentity,
                         testing::Values(Family{"Scatter", Kind::Scatter, 2, 24, 1500, 6},
                                         Family{"Maze", Kind::Maze, 5, 33, 600, 6},
                                         Family{"Walls", Kind::Walls, 4, 40, 600, 6},
                                         Family{"Open", Kind::Open, 1, 40, 400, 6},
                                         Family{"LargeScatter", Kind::Scatter, 60, 90, 12, 12}),
                         [](const testing::TestParamInfo<Family>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace furrow::Toolbox
