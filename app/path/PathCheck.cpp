/*
 * Measures the game's A* search against known optimal lengths and prints the result. Run loads the
 * map and the scenario, checks that every problem fits the map before any search starts, and fills
 * a Tilemap from the map. It then times and compares one route after another; a mismatch is
 * counted and the run goes on, so the summary line covers the whole scenario.
 */
#include "PathCheck.hpp"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/Tilemap.hpp"
#include "toolbox/AStar.hpp"
#include "toolbox/MovingAiMap.hpp"
#include "toolbox/MovingAiScenario.hpp"

namespace furrow {

using Toolbox::MovingAiMap;
using Toolbox::MovingAiScenario;

namespace {

// The tilemap is filled through a pointer to this one tile, so it has to outlive the map.
const Tile kBlocked{"Blocked"};

// The allowance grows with the length: an optimal 100 accepts a difference of about 0.01. The
// small constant leaves room for rounding when the optimal length is 0.
bool Matches(double ours, double optimal) {
    return std::fabs(ours - optimal) <= PathCheck::kRelativeTolerance * optimal + 1e-9;
}

// Gives an empty text when the problem fits, otherwise the end of a sentence that Run begins with
// the problem's number.
std::string CheckProblem(const MovingAiScenario::Problem& p, const MovingAiMap& map) {
    if (p.mapWidth != map.width() || p.mapHeight != map.height())
        return "is for a " + std::to_string(p.mapWidth) + "x" + std::to_string(p.mapHeight) +
               " map; this map is " + std::to_string(map.width()) + "x" + std::to_string(map.height());
    if (!map.Contains(p.startX, p.startY) || !map.Contains(p.goalX, p.goalY))
        return "has a point outside the map";
    return {};
}

// Takes a copy because nth_element reorders it. For 4, 1, 3, 2 the upper middle is 3, the largest
// value left before it is 2, and the result is 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(mid), values.end());
    if (values.size() % 2) return values[mid];
    const double upper = values[mid];
    return (upper + *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(mid))) / 2;
}

// Output longer than 159 characters is cut off by snprintf, so this suits short pieces only.
std::string Format(const char* format, auto... values) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

}  // namespace

bool PathCheck::ParseArguments(const std::vector<std::string>& args, Options& options, std::string& error) {
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--quiet") {
            options.quiet = true;
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown flag " + a;
            return false;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) {
        error = "expected a map file and a scenario file";
        return false;
    }
    options.mapPath = files[0];
    options.scenarioPath = files[1];
    return true;
}

int PathCheck::Run(const Options& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto map = MovingAiMap::Load(options.mapPath, error);
    // The scenario is loaded only if the map was, so the message printed below belongs to the
    // first failure.
    const auto scenario = map ? MovingAiScenario::Load(options.scenarioPath, error) : std::nullopt;
    if (!map || !scenario) {
        err << "furrow-path: " << error << "\n";
        return 2;
    }
    for (size_t i = 0; i < scenario->problems.size(); ++i) {
        const std::string problem = CheckProblem(scenario->problems[i], *map);
        if (!problem.empty()) {
            err << "furrow-path: " << options.scenarioPath << ": problem " << i << " " << problem << "\n";
            return 2;
        }
    }
    Tilemap tilemap;
    map->Fill(tilemap, &kBlocked);

    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    micros.reserve(scenario->problems.size());
    size_t mismatches = 0;
    for (size_t i = 0; i < scenario->problems.size(); ++i) {
        const MovingAiScenario::Problem& p = scenario->problems[i];
        const Cell start = map->ToCell(p.startX, p.startY), goal = map->ToCell(p.goalX, p.goalY);
        // The clock runs around the search alone, leaving cell conversion, comparison and printing
        // out of the time.
        const auto begin = Clock::now();
        const Toolbox::CellPath route = Toolbox::AStar::FindPathClosest(tilemap, start, goal);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        // Finding no route counts as a mismatch, so it is printed even with --quiet.
        const bool ok = route && Matches(MovingAiScenario::RouteLength(*route), p.optimalLength);
        if (!ok) ++mismatches;
        if (options.quiet && ok) continue;
        out << Format("problem %zu bucket %d ", i, p.bucket)
            << (route ? Format("length %.8f", MovingAiScenario::RouteLength(*route))
                      : std::string("length none"))
            << Format(" optimal %.8f%s\n", p.optimalLength, ok ? "" : " MISMATCH");
    }
    double totalMicros = 0;
    for (double m : micros) totalMicros += m;
    out << Format("problems %zu mismatches %zu total_ms %.3f median_us %.3f\n", micros.size(), mismatches,
                  totalMicros / 1000.0, Median(micros));
    return mismatches == 0 ? 0 : 1;
}

}  // namespace furrow
