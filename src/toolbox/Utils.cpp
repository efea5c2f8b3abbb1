#include "toolbox/Utils.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Random.hpp"

namespace furrow::Toolbox {

bool Utils::IsZero(float f) {
    return std::fabs(f) < Epsilon;
}

float Utils::Sign(float f) {
    if (IsZero(f)) return 0;
    return f >= 0 ? 1.0f : -1.0f;
}

float Utils::VectorToAngle(Vector2 v) {
    return std::atan2(v.y, v.x);
}

Vector2 Utils::AngleToVector(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

float Utils::RandomBinomial(Random& random) {
    return random.Value() - random.Value();
}

namespace {

// The cast's pitch, as the physics steps its own casts.
constexpr float kCastStep = 1.0f / 32.0f;

bool Touches(const Collider2D& c, Vector2 p, float radius) {
    return Vector2::Distance(c.ClosestPoint(p), p) <= radius;
}

// Marches along the ray like the physics' own cast, leaving out the colliders touched at the start.
RaycastHit2D CastFromOutside(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                             float distance) {
    std::vector<Collider2D*> colliders = scene.FindObjectsOfType<Collider2D>();
    std::erase_if(colliders, [&](Collider2D* c) { return Touches(*c, origin, radius); });
    const float length = direction.Magnitude();
    if (length <= 0 || colliders.empty()) return {};
    const Vector2 unit = direction * (1.0f / length);
    const float reach = std::max(distance, 0.0f);
    for (float t = 0;; t = std::min(t + kCastStep, reach)) {
        const Vector2 p = origin + unit * t;
        for (Collider2D* c : colliders)
            if (Touches(*c, p, radius)) return {c, radius > 0 ? c->ClosestPoint(p) : p, t};
        if (t >= reach) return {};
    }
}

}  // namespace

RaycastHit2D Utils::Raycast2D(const Scene& scene, Vector2 origin, Vector2 direction, float distance) {
    return CastFromOutside(scene, origin, 0, direction, distance);
}

RaycastHit2D Utils::Raycast2D(const Scene& scene, Vector2 start, Vector2 end) {
    return Raycast2D(scene, start, end - start, Vector2::Distance(start, end));
}

RaycastHit2D Utils::CircleCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                               float distance) {
    return CastFromOutside(scene, origin, radius, direction, distance);
}

RaycastHit2D Utils::CircleCast(const Scene& scene, Vector2 start, Vector2 end, float radius) {
    return CircleCast(scene, start, radius, end - start, Vector2::Distance(start, end));
}

}  // namespace furrow::Toolbox
