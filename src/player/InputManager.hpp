#pragma once
// Turns fingers and clicks into game input: a single tap (or click) may become a move; two fingers
// stop a walk and pinch the camera's zoom. On a desktop the mouse wheel zooms within the same bounds.
#include "platform/Camera.hpp"
#include "platform/Component.hpp"

namespace furrow {

class UIMasterScript;
class PlayerScript;
class VibrateDynamicScript;
class LevelManagerScript;

class InputManager : public ComponentOf<InputManager> {
public:
    static constexpr std::string_view kClassName = "InputManager";
    Ref<UIMasterScript> uiMScript;
    Ref<PlayerScript> pScript;
    Ref<VibrateDynamicScript> playerVibrateScript;
    Ref<LevelManagerScript> lms;
    float TouchZoomSpeed = 0.01f;
    float ZoomMinBound = 7;
    float ZoomMaxBound = 15;
    Ref<VirtualCamera> vCam;
    float touchDist = 0;
    float lastDist = 0;
    float wheelZoomStep = 0.75f;  // orthographic size per wheel step on a desktop

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

private:
    // No screen, animation or shake stands in the way of a move.
    bool MayMove() const;
    bool IsPaused() const;
    void HandleTwoFingers();
    void HandleWheel();
    void Zoom(float size);
};

}  // namespace furrow
