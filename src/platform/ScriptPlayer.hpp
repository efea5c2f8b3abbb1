#pragma once
// Plays a script into the engine: input before each frame, dumps after it.
#include <string>
#include <vector>

#include "platform/Script.hpp"

namespace furrow {

class Engine;

class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

    // Feeds the commands of this frame into the engine's input (and clicks pressed buttons).
    void BeforeFrame(Engine& engine, uint64_t frame);
    // Writes the dumps asked for at this frame.
    void AfterFrame(Engine& engine, uint64_t frame);

    // Problems met while playing (a button path that is not there, a dump that cannot be written).
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Apply(Engine& engine, const ScriptCommand& c);
    void Tap(Engine& engine, Vector2 screen);
    void ReleaseTaps(Engine& engine);

    Script script_;
    size_t next_ = 0;
    bool releaseMouse_ = false;
    std::vector<int> releaseTouches_;
    std::vector<std::string> problems_;
};

}  // namespace furrow
