#pragma once
// Named booleans and integers, a playback speed, and a controller that picks the clip to play.
// Clips change the object's sprite (or its CanvasGroup's alpha) and fire timed events that call
// operations on the object. Shown again, an animator starts over from its first state.
#include <map>

#include "platform/AnimatorController.hpp"
#include "platform/Component.hpp"

namespace furrow {

class Animator : public ComponentOf<Animator> {
public:
    static constexpr std::string_view kClassName = "Animator";
    const AnimatorController* controller = nullptr;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    float speed = 1;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;

    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints[name] = value; }
    int GetInteger(const std::string& name) const;

    // The engine's animation step, after the ticks: picks the state, advances it, fires its events.
    void Advance(float deltaTime);
    const std::string& currentState() const { return stateName_; }
    float stateTime() const { return time_; }

private:
    const AnimatorState* PickState() const;
    bool Holds(const AnimatorCondition& c) const;
    void FireEvents(const AnimationClip& clip, float from, float to);
    void ShowFrame(const AnimationClip& clip);
    void ShowAlpha(const AnimationClip& clip);

    std::string stateName_;
    float time_ = 0;
};

}  // namespace furrow
