#pragma once
// A script of timed input for a playthrough: one command a line, "FRAME COMMAND ARGS"; '#' starts a
// comment at the start of a line or after a space or tab (so "#Tomato", a template's path, can stand
// in an argument); blank lines are ignored.
//   tap X Y            a tap (or click) at screen pixels, released on the next frame
//   tap-world X Y      the same at a world point, through the main camera
//   touch-begin ID X Y / touch-move ID X Y / touch-end ID X Y   a finger, ID 0 to 999
//   key back           the back key
//   wheel N            mouse-wheel steps
//   press PATH         clicks the UI button at that object path
//   set PATH:Component.field=VALUE   sets a field before the frame (see FieldAssignment); the rest
//                      of the line is the assignment, spaces and all
//   dump FILE          writes a state dump after that frame
#include <string>
#include <vector>

#include "platform/FieldAssignment.hpp"
#include "platform/Math.hpp"

namespace furrow {

struct ScriptCommand {
    enum class Kind { Tap, TapWorld, TouchBegin, TouchMove, TouchEnd, KeyBack, Wheel, Press, Set, Dump };
    // Scripted fingers use ids below this; the script's taps take ids from here up.
    static constexpr int kTouchIds = 1000;
    int frame = 0;
    Kind kind = Kind::Tap;
    int id = 0;
    Vector2 point{};
    float amount = 0;
    std::string text;            // the path of press, the file of dump
    FieldAssignment assignment;  // of set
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
