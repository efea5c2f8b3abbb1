/*
 * Keeps a still object's rest position current on each tick, then holds it fixed while the shake
 * steps run. The camera is released at every shaking tick and given back when ShakeStep reports
 * the end.
 */
#include "presentation/VibrateDynamicScript.hpp"

#include "platform/Camera.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void VibrateDynamicScript::Operations(OperationList& ops) {
    ops("ResetVibrateTime", this, &VibrateDynamicScript::ResetVibrateTime);
}

void VibrateDynamicScript::Awake() {
    // A shake set going before the first tick rests where the object was created.
    TakeRestPosition();
}

void VibrateDynamicScript::ResetVibrateTime() {
    // Restarting during a shake only refills the counter, because the object is displaced then and
    // a new rest position would make it drift.
    if (!IsShaking()) TakeRestPosition();
    vibrateCounter = vibrateTime;
}

void VibrateDynamicScript::Update() {
    if (!IsShaking()) {
        TakeRestPosition();
        return;
    }
    SetCameraFollow(false);
    if (ShakeStep()) SetCameraFollow(true);
}

void VibrateDynamicScript::SetCameraFollow(bool follow) {
    if (gameObject().tag != "Player") return;
    GameObject* rig = GetScene().FindWithTag("CameraRig");
    auto* cam = rig ? rig->GetComponent<VirtualCamera>() : nullptr;
    if (cam) cam->follow = follow ? &gameObject() : nullptr;
}

}  // namespace furrow
