#pragma once
// A script of timed input for a playthrough: one command a line, "FRAME COMMAND ARGS";
// '#' starts a comment; blank lines are ignored.
//   tap X Y            a tap (or click) at screen pixels, released on the next frame
//   tap-world X Y      the same at a world point, through the main camera
//   touch-begin ID X Y / touch-move ID X Y / touch-end ID X Y
//   key back           the back key
//   wheel N            mouse-wheel steps
//   press PATH         clicks the UI button at that object path
//   dump FILE          writes a state dump after that frame
#include <string>
#include <vector>

#include "platform/Math.hpp"

namespace furrow {

struct ScriptCommand {
    enum class Kind { Tap, TapWorld, TouchBegin, TouchMove, TouchEnd, KeyBack, Wheel, Press, Dump };
    int frame = 0;
    Kind kind = Kind::Tap;
    int id = 0;
    Vector2 point{};
    float amount = 0;
    std::string text;  // the path of press, the file of dump
    int line = 0;
};

class Script {
public:
    // Parses the text; on the first bad line, false with "FILE:LINE: problem" in `error`.
    static bool Parse(const std::string& text, const std::string& fileName, Script& out, std::string& error);
    static bool Load(const std::string& path, Script& out, std::string& error);

    std::vector<ScriptCommand> commands;  // sorted by frame, in file order within a frame
};

}  // namespace furrow
