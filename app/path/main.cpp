// furrow-path MAP.map SCEN.scen [--quiet]
#include <iostream>
#include <string>
#include <vector>

#include "PathCheck.hpp"

// Bad arguments give status 2, as unreadable input does in Run, which leaves 1 to mean that some
// lengths differ. The report and the errors go to separate streams, so the report can be
// redirected alone.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    furrow::PathCheck::Options options;
    std::string error;
    if (!furrow::PathCheck::ParseArguments(args, options, error)) {
        std::cerr
            << "furrow-path: " << error << "\nusage: furrow-path MAP.map SCEN.scen [--quiet]\n"
            << "  Finds every route of the scenario with the game's search and compares its length with the\n"
            << "  optimal one; --quiet prints only mismatches and the summary line.\n";
        return 2;
    }
    return furrow::PathCheck::Run(options, std::cout, std::cerr);
}
