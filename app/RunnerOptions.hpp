#pragma once
// The runner's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FieldAssignment.hpp"

namespace furrow {

struct RunnerOptions {
    bool headless = false;
    bool touch = false;
    bool help = false;
    long frames = -1;  // -1: until the window closes (headless: 1)
    uint64_t seed = 1;
    std::string dataDir;
    std::string scriptFile;
    std::string dumpFile;
    std::string screenshotFile;
    std::string scene;  // the first scene, by name
    std::string settingsFile;
    std::vector<FieldAssignment> sets;  // in the order given

    // Parses argv; false with a message naming the bad flag. A flag's value may not be empty.
    static bool Parse(const std::vector<std::string>& args, RunnerOptions& out, std::string& error);
    static const char* Usage();
};

}  // namespace furrow
