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
    int width = 1280;  // the screen (window or off-screen frame) in pixels
    int height = 720;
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
    // Reads "WIDTHxHEIGHT", each side a whole number of pixels from kMinSide to kMaxSide; false
    // with a message naming the flag.
    static bool ParseSize(const std::string& text, int& width, int& height, std::string& error);
    static constexpr int kMinSide = 16, kMaxSide = 8192;
};

}  // namespace furrow
