#pragma once
// furrow-path: runs the game's route search on every problem of a benchmark scenario and compares the
// length of each route with the optimal one.
#include <iosfwd>
#include <string>
#include <vector>

namespace furrow {

class PathCheck {
public:
    struct Options {
        std::string mapPath, scenarioPath;
        bool quiet = false;  // only the summary line
    };

    // Reads the command line; false with a message in `error` when it makes no sense.
    static bool ParseArguments(const std::vector<std::string>& args, Options& options, std::string& error);
    // 0 when every length matches, 1 when some do not, 2 on unreadable or inconsistent input.
    static int Run(const Options& options, std::ostream& out, std::ostream& err);

    static constexpr double kRelativeTolerance = 1e-4;
};

}  // namespace furrow
