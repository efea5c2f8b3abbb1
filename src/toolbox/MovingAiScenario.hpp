#pragma once
// The problems of a benchmark scenario file: "version 1", then one line per problem with nine
// tab-separated fields (bucket, map, width, height, start x, start y, goal x, goal y, optimal length).
// Coordinates are columns and file rows, row 0 at the top.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.hpp"

namespace furrow::Toolbox {

class MovingAiScenario {
public:
    struct Problem {
        int bucket = 0;
        std::string map;
        int mapWidth = 0, mapHeight = 0;
        int startX = 0, startY = 0, goalX = 0, goalY = 0;
        double optimalLength = 0;
    };

    // The scenario, or none with the reason in `error`.
    static std::optional<MovingAiScenario> Read(std::istream& in, std::string& error);
    static std::optional<MovingAiScenario> Load(const std::string& path, std::string& error);

    // The length of a route given by its turn points, each leg a straight run of side steps (1 each) or
    // diagonal steps (the square root of two each), as the benchmark counts it.
    static double RouteLength(const std::vector<Cell>& turnPoints);

    std::vector<Problem> problems;
};

}  // namespace furrow::Toolbox
