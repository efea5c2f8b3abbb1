#pragma once
// Plays a script into the engine: input and sets before each frame, dumps after it.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Script.hpp"

namespace furrow {

class Engine;
struct InputState;

class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

    // Feeds the commands of this frame into the engine's input (clicks pressed buttons, sets fields).
    void BeforeFrame(Engine& engine, uint64_t frame);
    // Writes the dumps asked for at this frame.
    void AfterFrame(Engine& engine, uint64_t frame);

    // Commands that could not be carried out (a button path that is not there, a field that cannot
    // be set, a dump that cannot be written), each naming its line; the runner stops at the first.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Apply(Engine& engine, const ScriptCommand& c);
    void Tap(Engine& engine, Vector2 screen);
    int NewTapFinger(const InputState& input);
    void ReleaseTaps(Engine& engine);

    Script script_;
    size_t next_ = 0;
    bool releaseMouse_ = false;
    int nextTapFinger_ = ScriptCommand::kTouchIds;
    std::unordered_set<int> releaseTouches_;
    std::vector<std::string> problems_;
};

}  // namespace furrow
