/*
 * Polls the engine's input each frame and turns it into two effects: the canRegisterMovementInput
 * flag on the PlayerScript, which its HandleTap later consumes, and a new camera size. Update
 * takes either the pointer and wheel route or the touch route. Both routes ask MayMove before
 * raising the flag, and both zooms end in the same clamp.
 */
#include "player/InputManager.hpp"

#include "items/UIMasterScript.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {

void InputManager::Fields(FieldVisitor& v) {
    v("uiMScript", uiMScript);
    v("pScript", pScript);
    v("playerVibrateScript", playerVibrateScript);
    v("lms", lms);
    v("TouchZoomSpeed", TouchZoomSpeed);
    v("ZoomMinBound", ZoomMinBound);
    v("ZoomMaxBound", ZoomMaxBound);
    v("vCam", vCam);
    v("touchDist", touchDist);
    v("lastDist", lastDist);
    v("wheelZoomStep", wheelZoomStep);
}

void InputManager::Awake() {
    if (GameObject* player = GetScene().FindWithTag("Player"))
        playerVibrateScript = player->GetComponent<VibrateDynamicScript>();
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        lms = manager->GetComponent<LevelManagerScript>();
}

// Without a level manager the game counts as running.
bool InputManager::IsPaused() const {
    return lms && lms->isPaused;
}

// True also guarantees that pScript is set, which Update relies on when it writes the flag.
bool InputManager::MayMove() const {
    if (!pScript || IsPaused()) return false;
    if (uiMScript && uiMScript->inventoryOpened) return false;
    if (const Animator* anim = pScript->anim.Get())
        for (const char* action : {"CutHoeTill", "Sow", "Harvest", "Water"})
            if (anim->GetBool(action)) return false;
    return !(playerVibrateScript && playerVibrateScript->vibrateCounter > 0);
}

void InputManager::Update() {
    const InputState& input = GetEngine().input;
    if (!input.touchSupported) {
        if (input.primaryDown && !UISystem::IsOverUI(GetScene(), input.pointerPosition) && MayMove())
            pScript->canRegisterMovementInput = true;
        HandleWheel();
        return;
    }
    if (input.touchCount() == 1) {
        const Touch& touch = input.touches[0];
        // Only the frame in which the finger lands counts, so holding it down registers one move.
        if (touch.phase == TouchPhase::Began && !UISystem::IsOverUI(GetScene(), touch.position) && MayMove())
            pScript->canRegisterMovementInput = true;
    }
    if (input.touchCount() >= 2 && !IsPaused()) HandleTwoFingers();
}

void InputManager::HandleTwoFingers() {
    // The first finger may already have registered a tap or started a walk, so the flag, path and
    // marker are all cleared.
    if (PlayerScript* player = pScript.Get()) {
        if (GameObject* marker = player->endPosObject.Get()) marker->SetActive(false);
        player->wayPoints.reset();
        player->canRegisterMovementInput = false;
    }
    const Touch& a = GetEngine().input.touches[0];
    const Touch& b = GetEngine().input.touches[1];
    // A phone's second finger lands a frame or more after the first: the spread is taken whenever
    // either lands, so the pinch's first move does not measure from a stale distance.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began)
        lastDist = Vector2::Distance(a.position, b.position);
    // While only one finger moves, lastDist stays put, so that change is counted once both move.
    if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved) {
        const float d = Vector2::Distance(a.position, b.position);
        // Fingers closing from 300 to 200 give +100, which at 0.01 enlarges the view by 1.
        touchDist = lastDist - d;
        lastDist = d;
        if (vCam) Zoom(vCam->orthographicSize + touchDist * TouchZoomSpeed);
    }
}

void InputManager::HandleWheel() {
    const float steps = GetEngine().input.wheel;
    if (steps == 0 || IsPaused() || !vCam) return;
    // Two positive steps at 0.75 take size 10 to 8.5.
    Zoom(vCam->orthographicSize - steps * wheelZoomStep);
}

// Callers check vCam first.
void InputManager::Zoom(float size) {
    vCam->orthographicSize = Clamp(size, ZoomMinBound, ZoomMaxBound);
}

}  // namespace furrow
