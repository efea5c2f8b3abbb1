/*
 * Plays the sorted commands against the engine, with next_ marking the first one not yet finished.
 * BeforeFrame ends the taps of the previous call, then applies the due commands other than dumps;
 * AfterFrame writes the due dumps and moves next_ past everything due. The two must be called in
 * turn with the same frame number. Commands that fail add a message to problems_ and playing goes
 * on.
 */
#include "platform/ScriptPlayer.hpp"

#include <algorithm>
#include <climits>

#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/StateDump.hpp"

namespace furrow {

namespace {
// The pointer leads into the touches vector, so it holds only until a touch is added or removed.
Touch* FindTouch(InputState& input, int id) {
    auto it = std::find_if(input.touches.begin(), input.touches.end(),
                           [id](const Touch& t) { return t.fingerId == id; });
    return it == input.touches.end() ? nullptr : &*it;
}
}  // namespace

void ScriptPlayer::BeforeFrame(Engine& engine, uint64_t frame) {
    // Has to run before the new commands: a tap applied first would be ended at once, and the
    // engine would never see it begin.
    ReleaseTaps(engine);
    // Works on a copy of next_, because AfterFrame still has to walk the same commands for their
    // dumps.
    for (size_t i = next_; i < script_.commands.size() && uint64_t(script_.commands[i].frame) <= frame; ++i)
        if (script_.commands[i].kind != ScriptCommand::Kind::Dump) Apply(engine, script_.commands[i]);
}

void ScriptPlayer::AfterFrame(Engine& engine, uint64_t frame) {
    // With commands at frames 3, 3 and 5, frame 3 moves next_ from 0 to 2. Since the test is "at
    // or before", commands of a skipped frame are still carried out, at the next frame played.
    for (; next_ < script_.commands.size() && uint64_t(script_.commands[next_].frame) <= frame; ++next_) {
        const ScriptCommand& c = script_.commands[next_];
        if (c.kind != ScriptCommand::Kind::Dump) continue;
        std::string error;
        if (!StateDump::Write(engine, c.text, error)) problems_.push_back(error);
    }
}

void ScriptPlayer::ReleaseTaps(Engine& engine) {
    InputState& input = engine.input;
    if (releaseMouse_) {
        input.primaryUp = true;
        input.primaryHeld = false;
        releaseMouse_ = false;
    }
    if (releaseTouches_.empty()) return;
    for (Touch& t : input.touches)
        if (releaseTouches_.count(t.fingerId)) t.phase = TouchPhase::Ended;
    releaseTouches_.clear();
}

int ScriptPlayer::NewTapFinger(const InputState& input) {
    // Counting up finds a free id without a search, however many taps a frame holds. The count starts
    // again when no finger is down, and wraps long after the taps holding the first ids have ended.
    if (input.touches.empty() || nextTapFinger_ == INT_MAX) nextTapFinger_ = ScriptCommand::kTouchIds;
    return nextTapFinger_++;
}

void ScriptPlayer::Tap(Engine& engine, Vector2 screen) {
    InputState& input = engine.input;
    if (input.touchSupported) {
        const int id = NewTapFinger(input);
        // Each tap gets a finger of its own, so two taps in one frame begin as separate touches,
        // for example 1000 and 1001.
        input.touches.push_back({id, screen, TouchPhase::Began});
        releaseTouches_.insert(id);
        return;
    }
    input.pointerPosition = screen;
    input.primaryDown = input.primaryHeld = true;
    releaseMouse_ = true;
}

void ScriptPlayer::Apply(Engine& engine, const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    InputState& input = engine.input;
    const std::string where = "script line " + std::to_string(c.line) + ": ";
    switch (c.kind) {
        case K::Tap:
            Tap(engine, c.point);
            break;
        case K::TapWorld: {
            const Camera* camera = engine.activeScene() ? Camera::main(*engine.activeScene()) : nullptr;
            if (!camera) {
                problems_.push_back(where + "no main camera for tap-world");
                break;
            }
            // A script gives only x and y; the point is taken on the plane z = 0.
            Tap(engine, camera->WorldToScreenPoint({c.point.x, c.point.y, 0}));
            break;
        }
        case K::TouchBegin:
            // Beginning a finger that is already listed restarts its entry, so the script never
            // adds a second touch with the same id.
            if (Touch* t = FindTouch(input, c.id))
                *t = {c.id, c.point, TouchPhase::Began};
            else
                input.touches.push_back({c.id, c.point, TouchPhase::Began});
            break;
        case K::TouchMove:
        case K::TouchEnd:
            if (Touch* t = FindTouch(input, c.id)) {
                t->position = c.point;
                t->phase = c.kind == K::TouchMove ? TouchPhase::Moved : TouchPhase::Ended;
            } else {
                problems_.push_back(where + "no touch " + std::to_string(c.id) + " is down");
            }
            break;
        case K::KeyBack:
            input.backKey = true;
            break;
        case K::Wheel:
            // Steps add up, so wheel 1 and wheel 2 in one frame scroll by 3.
            input.wheel += c.amount;
            break;
        case K::Press: {
            GameObject* o = engine.activeScene() ? engine.activeScene()->Find(c.text) : nullptr;
            Button* button = o ? o->GetComponent<Button>() : nullptr;
            if (!button)
                problems_.push_back(where + "no button at " + c.text);
            else if (!button->Click())
                problems_.push_back(where + "the button at " + c.text + " does not take taps now");
            break;
        }
        case K::Set: {
            std::string error;
            if (!engine.activeScene())
                problems_.push_back(where + "no scene to set " + c.assignment.text() + " in");
            else if (!c.assignment.Apply(*engine.activeScene(), engine.assets(), error))
                problems_.push_back(where + "set " + c.assignment.text() + ": " + error);
            break;
        }
        // BeforeFrame leaves dumps out; AfterFrame writes them once the frame has run.
        case K::Dump:
            break;
    }
}

}  // namespace furrow
