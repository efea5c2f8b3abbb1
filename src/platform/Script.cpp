/*
 * Turns script text into ScriptCommand records ordered by frame. Parse passes each line through
 * StripComment and Words, reads the frame number, looks the command up in the Commands table for
 * its kind and usage text, and lets ReadArguments fill in the fields that kind uses. The first
 * problem ends parsing, with the file name and line in the error. Load does the same for the
 * contents of a file.
 */
#include "platform/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/TextFile.hpp"

namespace furrow {

namespace {

// Cuts a comment off: '#' at the start or after a space or tab; elsewhere it belongs to a word.
void StripComment(std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.erase(i);
            return;
        }
}

// The line after its first `count` words, without the spaces around it.
std::string Rest(const std::string& line, size_t count) {
    constexpr const char* kSpace = " \t\r";
    size_t at = line.find_first_not_of(kSpace);
    // Each step skips one word and the spaces after it: in "5 set A:B.c=x y" with a count of 2,
    // `at` goes from 0 to 2 to 6. If the line ends with the word, the inner search gives npos, and
    // the outer search from there gives npos too, which ends the loop.
    for (size_t i = 0; i < count && at != std::string::npos; ++i)
        at = line.find_first_not_of(kSpace, line.find_first_of(kSpace, at));
    if (at == std::string::npos) return {};
    return line.substr(at, line.find_last_not_of(kSpace) + 1 - at);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ToInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole word must be the number: "12x" stops at the x, so ptr falls short of the end. A
    // number too large for an int is reported through ec.
    return ec == std::errc() && ptr == end;
}

bool ToFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // from_chars also reads "inf" and "nan"; isfinite turns them away.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

struct Shape {
    ScriptCommand::Kind kind;
    const char* usage;
};

const std::map<std::string, Shape>& Commands() {
    using K = ScriptCommand::Kind;
    static const std::map<std::string, Shape> commands = {
        {"tap", {K::Tap, "tap X Y"}},
        {"tap-world", {K::TapWorld, "tap-world X Y"}},
        {"touch-begin", {K::TouchBegin, "touch-begin ID X Y"}},
        {"touch-move", {K::TouchMove, "touch-move ID X Y"}},
        {"touch-end", {K::TouchEnd, "touch-end ID X Y"}},
        {"key", {K::KeyBack, "key back"}},
        {"wheel", {K::Wheel, "wheel N"}},
        {"press", {K::Press, "press PATH"}},
        {"set", {K::Set, "set PATH:Component.field=VALUE"}},
        {"dump", {K::Dump, "dump FILE"}},
    };
    return commands;
}

// Reads the arguments of one command from its words (and, for set, the rest of the line); an empty
// result means success, otherwise the problem.
std::string ReadArguments(const std::vector<std::string>& w, const std::string& line, ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // The frame and the command take the first two words. Parse has made sure both are there; with
    // fewer, this unsigned subtraction would wrap to a huge count.
    const size_t args = w.size() - 2;
    switch (c.kind) {
        case K::Tap:
        case K::TapWorld:
            if (args != 2 || !ToFloat(w[2], c.point.x) || !ToFloat(w[3], c.point.y))
                return "expected two numbers";
            return {};
        case K::TouchBegin:
        case K::TouchMove:
        case K::TouchEnd:
            // The count is tested first, so the later tests index only words that exist.
            if (args != 3 || !ToInt(w[2], c.id) || c.id < 0 || c.id >= ScriptCommand::kTouchIds ||
                !ToFloat(w[3], c.point.x) || !ToFloat(w[4], c.point.y))
                return "expected a touch id from 0 to " + std::to_string(ScriptCommand::kTouchIds - 1) +
                       " and two numbers";
            return {};
        case K::KeyBack:
            if (args != 1 || w[2] != "back") return "the only key is \"back\"";
            return {};
        case K::Wheel:
            if (args != 1 || !ToFloat(w[2], c.amount)) return "expected a number of steps";
            return {};
        case K::Press:
        case K::Dump:
            if (args != 1) return "expected one argument";
            c.text = w[2];
            return {};
        case K::Set: {
            std::string problem;
            if (args == 0) return "expected an assignment";
            // Taken from the line instead of the words, since splitting would lose the exact
            // spacing inside the value.
            if (!FieldAssignment::Parse(Rest(line, 2), c.assignment, problem)) return problem;
            return {};
        }
    }
    return "unknown command";
}

}  // namespace

bool Script::Parse(const std::string& text, const std::string& fileName, Script& out, std::string& error) {
    // After a failure, `out` holds the commands before the bad line, not yet sorted.
    out.commands.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Must come before both the split and ReadArguments, or the words of a comment would count
        // as arguments and end up in the value of a set.
        StripComment(line);
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        ScriptCommand c;
        c.line = number;
        // Negative frames are refused here, which lets ScriptPlayer cast the frame to unsigned.
        if (!ToInt(w[0], c.frame) || c.frame < 0) {
            error = where + "expected a frame number first, found \"" + w[0] + "\"";
            return false;
        }
        if (w.size() < 2) {
            error = where + "expected a command after the frame number";
            return false;
        }
        auto it = Commands().find(w[1]);
        if (it == Commands().end()) {
            error = where + "unknown command \"" + w[1] + "\"";
            return false;
        }
        c.kind = it->second.kind;
        if (const std::string problem = ReadArguments(w, line, c); !problem.empty()) {
            error = where + problem + " (usage: FRAME " + it->second.usage + ")";
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    // ScriptPlayer stops at the first command of a later frame, so the order matters. A stable
    // sort keeps file order within a frame: a set written above a press still runs before it.
    std::stable_sort(out.commands.begin(), out.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return true;
}

bool Script::Load(const std::string& path, Script& out, std::string& error) {
    std::string text;
    if (!TextFile::Read(path, text)) {
        error = path + ": cannot read the script";
        return false;
    }
    return Parse(text, path, out, error);
}

}  // namespace furrow
