/*
 * Gives the camera on the "CameraRig" object this object's polygon as its confiner when something
 * tagged "Player" enters or stays; leaving does not clear it.
 */
#include "player/CameraBoundsSetter.hpp"

#include "platform/Camera.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void CameraBoundsSetter::OnTriggerEnter2D(GameObject& other) {
    TakeCamera(other);
}

void CameraBoundsSetter::OnTriggerStay2D(GameObject& other) {
    TakeCamera(other);
}

void CameraBoundsSetter::TakeCamera(const GameObject& other) {
    if (other.tag != "Player") return;
    GameObject* rig = GetScene().FindWithTag("CameraRig");
    auto* cam = rig ? rig->GetComponent<VirtualCamera>() : nullptr;
    // Setting it again on each stay lets an area regain the camera after another took it.
    if (cam) cam->confiner = gameObject().GetComponent<PolygonCollider2D>();
}

}  // namespace furrow
