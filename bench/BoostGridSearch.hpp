#pragma once
// The same grid and movement rules as the game's route search (8 directions, side step 1, diagonal
// step the float root of two, no corner cutting), searched with Boost Graph's astar_search.
#include <memory>
#include <optional>

#include "platform/Tilemap.hpp"

namespace furrow::Bench {

class BoostGridSearch {
public:
    // Builds the graph of the map's free cells once; the searches reuse it.
    explicit BoostGridSearch(const Tilemap& map);
    ~BoostGridSearch();

    // The cost of a cheapest route, or none when the goal cannot be reached.
    std::optional<double> Cost(Cell start, Cell goal);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace furrow::Bench
