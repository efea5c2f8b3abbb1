/*
 * Turns benchmark scenario text into a list of problems and measures routes in the benchmark's
 * octile metric. Load opens the file and hands the stream to Read, which checks the version line
 * and sends each later non-blank line through ParseProblem. Reading is all or nothing: the first
 * bad line discards the problems gathered so far and leaves a message in `error`.
 */
#include "toolbox/MovingAiScenario.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace furrow::Toolbox {

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    // getline yields nothing after a final tab, so nine fields with a tab behind them still count
    // as nine.
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // An empty text leaves `end` on the terminator just as a full parse does, so it needs its own
    // test. Numbers too big for long come back clamped and fail the range test.
    if (text.empty() || *end != '\0' || v < -(1L << 30) || v > (1L << 30)) return false;
    out = int(v);
    return true;
}

bool ParseLength(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // isfinite turns away the "inf" and "nan" that strtod accepts.
    return !text.empty() && *end == '\0' && std::isfinite(out) && out >= 0;
}

bool ParseProblem(const std::string& line, MovingAiScenario::Problem& p) {
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != 9) return false;
    p.map = f[1];
    return ParseInt(f[0], p.bucket) && ParseInt(f[2], p.mapWidth) && ParseInt(f[3], p.mapHeight) &&
           ParseInt(f[4], p.startX) && ParseInt(f[5], p.startY) && ParseInt(f[6], p.goalX) &&
           ParseInt(f[7], p.goalY) && ParseLength(f[8], p.optimalLength);
}

}  // namespace

std::optional<MovingAiScenario> MovingAiScenario::Read(std::istream& in, std::string& error) {
    std::string line;
    if (!std::getline(in, line)) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != "version 1" && line != "version 1.0") {
        error = "line 1: expected 'version 1', got '" + line + "'";
        return std::nullopt;
    }
    MovingAiScenario scenario;
    // Skipped blank lines still advance lineNumber, so a message names the line's true place in
    // the file.
    for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        Problem p;
        if (!ParseProblem(line, p)) {
            error =
                "line " + std::to_string(lineNumber) +
                ": expected nine tab-separated fields (bucket, map, width, height, start x, start y, goal x, "
                "goal y, optimal length)";
            return std::nullopt;
        }
        scenario.problems.push_back(std::move(p));
    }
    return scenario;
}

std::optional<MovingAiScenario> MovingAiScenario::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    auto scenario = Read(in, error);
    if (!scenario) error = path + ": " + error;
    return scenario;
}

// Fewer than two points give 0. The route (0,0), (3,3), (3,5) adds 3 * 1.414 and 2, about 6.243.
double MovingAiScenario::RouteLength(const std::vector<Cell>& turnPoints) {
    double length = 0;
    for (size_t i = 1; i < turnPoints.size(); ++i) {
        // Widened before subtracting, since the difference of two far-apart int coordinates can
        // overflow int.
        const int64_t dx = std::llabs(int64_t(turnPoints[i].x) - turnPoints[i - 1].x);
        const int64_t dy = std::llabs(int64_t(turnPoints[i].y) - turnPoints[i - 1].y);
        // Octile distance: for a straight leg, its steps times 1 or times the root of two.
        length += double(std::min(dx, dy)) * std::sqrt(2.0) + double(std::max(dx, dy) - std::min(dx, dy));
    }
    return length;
}

}  // namespace furrow::Toolbox
