/*
 * Converts between screen pixels and world units, and steers the view that those conversions use.
 * Both directions take the camera object's position as the screen's centre and share
 * UnitsPerPixel, so a change to one must be matched in the other. Drive picks a target, eases
 * towards it, then fits size and centre to the confiner and writes both to the camera.
 */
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
    // A size of 9 on a screen 720 pixels high gives 18 / 720 = 0.025 units a pixel.
    return 2.0f * size / float(std::max(screen.height, 1));
}

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
    const Screen& screen = GetEngine().screen;
    const float upp = UnitsPerPixel();
    const Vector3 c = gameObject().Position();
    // Screen y grows downwards and world y upwards, hence the minus. At 1280 by 720, size 9 and a
    // camera at the origin, pixel (0, 0) becomes (-16, 9).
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
    v("closestFitSize", closestFitSize);
}

void VirtualCamera::Drive(Camera& camera, float deltaTime) const {
    GameObject& cam = camera.gameObject();
    Vector3 target = cam.Position();
    if (GameObject* f = follow.Get()) target = {f->Position().x, f->Position().y, target.z};
    if (damping > 0) {
        // The exponential makes easing towards a still target independent of frame rate. With
        // damping 1, one second closes 1 - e^-3, about 95% of the gap.
        const float t = 1.0f - std::exp(-deltaTime * 3.0f / damping);
        const Vector3 p = cam.Position();
        target = {p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, target.z};
    }
    const Screen& screen = GetEngine().screen;
    const float aspect = float(std::max(screen.width, 1)) / float(std::max(screen.height, 1));
    // The size is taken along the screen's short side, so a phone held upright sees as far across
    // as one held sideways sees up and down.
    const float upright = std::max(1.0f, 1.0f / aspect);
    // At 720 by 1280 the aspect is 0.5625, so a size of 9 becomes 16 and half the width is 9.
    float size = orthographicSize * upright;
    if (PolygonCollider2D* box = confiner.Get()) {
        const Rect r = box->WorldBounds();
        // The largest half height whose view fits the area both ways. An area of 8 by 4 at aspect
        // 2 gives 2; a closestFitSize of 2.5 holds the size at 2.5, and the view is centred.
        const float fit = std::min(r.yMax - r.yMin, (r.xMax - r.xMin) / aspect) * 0.5f;
        if (fit < size) size = std::max(fit, std::min(closestFitSize * upright, size));
        const float halfH = size, halfW = size * aspect;
        // A view still larger than the area is centred on it.
        target.x = (r.xMax - r.xMin) <= 2 * halfW ? (r.xMin + r.xMax) * 0.5f
                                                  : Clamp(target.x, r.xMin + halfW, r.xMax - halfW);
        target.y = (r.yMax - r.yMin) <= 2 * halfH ? (r.yMin + r.yMax) * 0.5f
                                                  : Clamp(target.y, r.yMin + halfH, r.yMax - halfH);
    }
    camera.orthographicSize = size;
    cam.SetPosition(target);
}

}  // namespace furrow
