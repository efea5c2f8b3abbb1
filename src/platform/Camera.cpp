#include "platform/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void Camera::Fields(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
}

Camera* Camera::main(const Scene& scene) {
    GameObject* o = scene.FindWithTag("MainCamera");
    return o ? o->GetComponent<Camera>() : nullptr;
}

float Camera::UnitsPerPixel() const {
    const Screen& screen = GetEngine().screen;
    // A size of 0 (or not a number) would make screen points infinite; the view stays a sliver.
    const float size = orthographicSize > 0.001f ? orthographicSize : 0.001f;
    return 2.0f * size / float(std::max(screen.height, 1));
}

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
    const Screen& screen = GetEngine().screen;
    const float upp = UnitsPerPixel();
    const Vector3 c = gameObject().Position();
    return {c.x + (s.x - float(screen.width) * 0.5f) * upp, c.y - (s.y - float(screen.height) * 0.5f) * upp,
            0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 w) const {
    const Screen& screen = GetEngine().screen;
    const float upp = UnitsPerPixel();
    const Vector3 c = gameObject().Position();
    return {(w.x - c.x) / upp + float(screen.width) * 0.5f, float(screen.height) * 0.5f - (w.y - c.y) / upp};
}

void VirtualCamera::Fields(FieldVisitor& v) {
    v("orthographicSize", orthographicSize);
    v("follow", follow);
    v("confiner", confiner);
    v("damping", damping);
}

void VirtualCamera::Drive(Camera& camera, float deltaTime) const {
    camera.orthographicSize = orthographicSize;
    GameObject& cam = camera.gameObject();
    Vector3 target = cam.Position();
    if (GameObject* f = follow.Get()) target = {f->Position().x, f->Position().y, target.z};
    if (damping > 0) {
        const float t = 1.0f - std::exp(-deltaTime * 3.0f / damping);
        const Vector3 p = cam.Position();
        target = {p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, target.z};
    }
    if (PolygonCollider2D* box = confiner.Get()) {
        const Rect r = box->WorldBounds();
        const Screen& screen = GetEngine().screen;
        const float halfH = orthographicSize;
        const float halfW = halfH * float(screen.width) / float(std::max(screen.height, 1));
        // A view larger than the area is centred on it.
        target.x = (r.xMax - r.xMin) <= 2 * halfW ? (r.xMin + r.xMax) * 0.5f
                                                  : Clamp(target.x, r.xMin + halfW, r.xMax - halfW);
        target.y = (r.yMax - r.yMin) <= 2 * halfH ? (r.yMin + r.yMax) * 0.5f
                                                  : Clamp(target.y, r.yMin + halfH, r.yMax - halfH);
    }
    cam.SetPosition(target);
}

}  // namespace furrow
