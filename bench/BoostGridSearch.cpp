/*
 * Answers route costs on a tilemap with Boost's A*, using the game's own moves, step costs and
 * distance estimate. The constructor numbers the free cells as vertices, adds an edge for each
 * move and sizes the work arrays once. Cost then turns its two cells into vertices and runs the
 * search, which ends by an exception when the goal is reached. The queries write to the same
 * arrays, so one object cannot serve two of them at the same time.
 */
#include "BoostGridSearch.hpp"

// GCC 12 warns inside Boost's edge iterators (a boost::optional it cannot see through) once they are
// inlined here; the warning is about Boost's code, not ours.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cmath>
#include <vector>

#include "toolbox/Heuristic.hpp"
#include "toolbox/MoveGraph.hpp"

namespace furrow::Bench {

namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// Carries no data: astar_search offers no other way to stop early, so throwing this is the whole
// signal.
struct FoundGoal {};

// Stops the search when the goal is taken from the open list, as Boost's examples do.
class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    // Boost calls this when a vertex leaves the open list. Stopping as soon as the goal is
    // discovered would be too early, since a cheaper way to it could still turn up.
    void examine_vertex(Vertex v, const Graph&) const {
        if (v == goal_) throw FoundGoal{};
    }

private:
    Vertex goal_;
};

// Straight-line distance to the goal, as the game's search estimates it.
class EuclideanToGoal : public boost::astar_heuristic<Graph, float> {
public:
    // Boost passes the heuristic by value, so it holds a pointer and not a copy of the cells; the
    // vector must outlive the search.
    EuclideanToGoal(const std::vector<Cell>& cells, Cell goal) : cells_(&cells), goal_(goal) {}
    float operator()(Vertex v) const { return Toolbox::Heuristic::EuclideanDist((*cells_)[v], goal_); }

private:
    const std::vector<Cell>* cells_;
    Cell goal_;
};

}  // namespace

struct BoostGridSearch::Impl {
    Graph graph;
    std::vector<Cell> cells;        // vertex -> cell
    std::vector<int64_t> vertexOf;  // cell index in the bounds -> vertex, or -1
    BoundsInt bounds;
    std::vector<Vertex> predecessor;
    std::vector<float> distance, rank;
    std::vector<boost::default_color_type> color;

    // Counts row by row from the corner of the bounds: with the corner at (-2, -1) and a width of
    // 5, cell (0, 1) gives 2 * 5 + 2 = 12. The cell must lie inside the bounds, and z plays no
    // part.
    int64_t IndexOf(Cell c) const {
        return int64_t(c.y - bounds.position.y) * bounds.size.x + (c.x - bounds.position.x);
    }
};

BoostGridSearch::BoostGridSearch(const Tilemap& map) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.bounds = map.cellBounds();
    s.vertexOf.assign(size_t(s.bounds.size.x) * size_t(s.bounds.size.y), -1);
    for (int y = 0; y < s.bounds.size.y; ++y)
        for (int x = 0; x < s.bounds.size.x; ++x) {
            const Cell c = s.bounds.position + Cell{x, y, 0};
            if (!map.IsFree(c)) continue;
            // The number is taken before the cell is appended, so it equals the cell's place in
            // cells and the two tables stay inverse.
            s.vertexOf[size_t(s.IndexOf(c))] = int64_t(s.cells.size());
            s.cells.push_back(c);
        }
    s.graph = Graph(s.cells.size());
    const Toolbox::MoveGraph moves(map);
    std::vector<Cell> neighbors;
    // Edges wait until every free cell has its number, because a neighbor may come later in the
    // scan. The lookup relies on neighbors being free cells within the bounds; a -1 would not be a
    // valid vertex.
    for (size_t v = 0; v < s.cells.size(); ++v) {
        neighbors.clear();
        moves.Neighbors(s.cells[v], neighbors);
        for (const Cell& n : neighbors)
            boost::add_edge(Vertex(v), Vertex(s.vertexOf[size_t(s.IndexOf(n))]), moves.Cost(s.cells[v], n),
                            s.graph);
    }
    // Only the sizes matter here, as astar_search sets the starting values itself on each call.
    s.predecessor.resize(s.cells.size());
    s.distance.resize(s.cells.size());
    s.rank.resize(s.cells.size());
    s.color.resize(s.cells.size());
}

BoostGridSearch::~BoostGridSearch() = default;

std::optional<double> BoostGridSearch::Cost(Cell start, Cell goal) {
    Impl& s = *impl_;
    // This test has to come before IndexOf, which would give a wrong or negative index for a cell
    // outside.
    if (!s.bounds.Contains(start) || !s.bounds.Contains(goal)) return std::nullopt;
    const int64_t from = s.vertexOf[size_t(s.IndexOf(start))], to = s.vertexOf[size_t(s.IndexOf(goal))];
    if (from < 0 || to < 0) return std::nullopt;
    try {
        boost::astar_search(
            s.graph, Vertex(from), EuclideanToGoal(s.cells, goal),
            boost::predecessor_map(boost::make_iterator_property_map(
                                       s.predecessor.begin(), boost::get(boost::vertex_index, s.graph)))
                .distance_map(boost::make_iterator_property_map(s.distance.begin(),
                                                                boost::get(boost::vertex_index, s.graph)))
                .rank_map(boost::make_iterator_property_map(s.rank.begin(),
                                                            boost::get(boost::vertex_index, s.graph)))
                .color_map(boost::make_iterator_property_map(s.color.begin(),
                                                             boost::get(boost::vertex_index, s.graph)))
                .visitor(GoalVisitor(Vertex(to))));
    } catch (const FoundGoal&) {
        // The goal has just left the open list, so its distance is the cost of the route; with
        // start equal to goal it is 0.
        return double(s.distance[size_t(to)]);
    }
    // The search returns normally only when it runs out of vertices, which means the goal cannot
    // be reached.
    return std::nullopt;
}

}  // namespace furrow::Bench
