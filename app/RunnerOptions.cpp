/*
 * Turns the argument list into options in one pass from left to right, stopping at the first bad
 * flag with a message. Flags with a value share one helper that takes the next argument and moves
 * the index past it, and numbers must be readable to their last character. Repeating a flag
 * replaces its earlier value, except for --set, which adds to a list. The headless frame count is
 * settled after the loop, so it does not matter where --headless stands.
 */
#include "RunnerOptions.hpp"

#include <charconv>
#include <string>

namespace furrow {

namespace {
// Succeeds only when the digits fill the whole text: "12x" stops before the x and fails, and so do
// an empty text, a leading space or plus sign, and a number too large for T.
template <class T>
bool Number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* RunnerOptions::Usage() {
    return "usage: furrow [options]\n"
           "  --headless          run without a window, at a fixed frame time of 1/60 s\n"
           "  --frames N          stop after N frames (headless default: 1)\n"
           "  --seed S            seed of the random generator (default 1)\n"
           "  --data-dir DIR      where the saved game lives (default $XDG_DATA_HOME/furrow)\n"
           "  --script FILE       timed input: lines of \"FRAME COMMAND ARGS\"\n"
           "  --dump FILE         write the state of every object as JSON after the last frame\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --size WxH          the screen's size in pixels, window or off-screen (default 1280x720)\n"
           "  --touch             run as a touch-screen phone\n"
           "  --scene NAME        start in this scene instead of the first one\n"
           "  --set 'PATH:Component.field=VALUE'\n"
           "                      set a field before the first frame (repeatable); VALUE is JSON as in\n"
           "                      dumps; PATH:position=[x, y, z] and PATH:active=false set the object's own\n"
           "  --settings FILE     write these stored settings ({\"key\": \"value\" or 12}) before the game\n"
           "                      starts, as a saved day would have\n"
           "  --help              show this text\n";
}

bool RunnerOptions::ParseSize(const std::string& text, int& width, int& height, std::string& error) {
    const size_t x = text.find('x');
    int w = 0, h = 0;
    // The split is at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves
    // "720x2" for the height and fails. The caller's width and height are written only after both
    // sides pass.
    if (x == std::string::npos || !Number(text.substr(0, x), w) || !Number(text.substr(x + 1), h) ||
        w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) {
        error = "--size needs WIDTHxHEIGHT in pixels, each " + std::to_string(kMinSide) + " to " +
                std::to_string(kMaxSide) + ", not \"" + text + "\"";
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool RunnerOptions::Parse(const std::vector<std::string>& args, RunnerOptions& out, std::string& error) {
    // Starting from the defaults keeps values of an earlier parse out; after a failure the flags
    // read so far remain set.
    out = {};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& target) {
            // A following flag counts as a missing value, so "--dump --touch" is an error and not
            // a dump into a file named --touch. A single dash gets through, which leaves "-5" for
            // the number checks to refuse.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            // An empty value would quietly mean the default (the real save, no dump, the first scene).
            if (args[i + 1].empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            // Moving the index here keeps the loop from reading the value as the next flag.
            target = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--touch") {
            out.touch = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Negative counts are refused because -1 is the mark for no limit.
            if (!Number(v, out.frames) || out.frames < 0)
                return error = "--frames needs a whole number of frames, not \"" + v + "\"", false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!Number(v, out.seed)) return error = "--seed needs a whole number, not \"" + v + "\"", false;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, out.width, out.height, error)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--script") {
            if (!value(out.scriptFile)) return false;
        } else if (a == "--dump") {
            if (!value(out.dumpFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshotFile)) return false;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--settings") {
            if (!value(out.settingsFile)) return false;
        } else if (a == "--set") {
            if (!value(v)) return false;
            FieldAssignment set;
            if (!FieldAssignment::Parse(v, set, error)) return error = "--set '" + v + "': " + error, false;
            out.sets.push_back(std::move(set));
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    // Only an unset count is replaced; an explicit --frames 0 stays 0.
    if (out.headless && out.frames < 0) out.frames = 1;
    return true;
}

}  // namespace furrow
