#include "presentation/VibrateDynamicScript.hpp"

#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void VibrateDynamicScript::Fields(FieldVisitor& v) {
    v("vibrateX", vibrateX);
    v("vibrateY", vibrateY);
    v("originalPos", originalPos);
    v("isVirbating", isVirbating);
    v("vibrateTime", vibrateTime);
    v("vibrateCounter", vibrateCounter);
    v("timeReductionSpeed", timeReductionSpeed);
}

void VibrateDynamicScript::Operations(OperationList& ops) {
    ops("ResetVibrateTime", this, &VibrateDynamicScript::ResetVibrateTime);
}

void VibrateDynamicScript::VibrateObj() {
    Random& random = GetEngine().random;
    const float dx = random.Range(-vibrateX, vibrateX);
    const float dy = random.Range(-vibrateY, vibrateY);
    gameObject().SetPosition({originalPos.x + dx, originalPos.y + dy, 0});
}

void VibrateDynamicScript::Update() {
    if (vibrateCounter > 0) {
        VibrateObj();
        SetCameraFollow(false);
        vibrateCounter -= GetEngine().time.deltaTime * timeReductionSpeed;
        if (vibrateCounter <= 0) {
            gameObject().SetPosition({originalPos.x, originalPos.y, 0});
            SetCameraFollow(true);
        }
        return;
    }
    const Vector3 p = gameObject().Position();
    originalPos = {p.x, p.y};
}

void VibrateDynamicScript::SetCameraFollow(bool follow) {
    if (gameObject().tag != "Player") return;
    GameObject* rig = GetScene().FindWithTag("CameraRig");
    auto* cam = rig ? rig->GetComponent<VirtualCamera>() : nullptr;
    if (cam) cam->follow = follow ? &gameObject() : nullptr;
}

}  // namespace furrow
