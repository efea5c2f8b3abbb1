/*
 * Supplies stateless helpers for near-zero tests, angles, random offsets and 2D physics queries.
 * The start-to-end casts work out a direction and a length, then hand over to the direction forms,
 * which make the physics call.
 */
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
    // Tested before the sign, or 0 would pass f >= 0 and return 1; 0.000005 also gives 0.
    if (IsZero(f)) return 0;
    return f >= 0 ? 1.0f : -1.0f;
}

GameObject* Utils::GetObjectWithTagAtPosition2D(const Scene& scene, Vector3 position, std::string_view tag) {
    // Goes through the overlapping colliders in turn, so one without the tag does not hide a
    // tagged one listed after it.
    for (Collider2D* c : Physics2D::OverlapPointAll(scene, position.XY()))
        if (c->gameObject().tag == tag) return &c->gameObject();
    return nullptr;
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

RaycastHit2D Utils::Raycast2D(const Scene& scene, Vector2 origin, Vector2 direction, float distance) {
    return Physics2D::Raycast(scene, origin, direction, distance, false);
}

RaycastHit2D Utils::Raycast2D(const Scene& scene, Vector2 start, Vector2 end) {
    return Raycast2D(scene, start, end - start, Vector2::Distance(start, end));
}

RaycastHit2D Utils::CircleCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                               float distance) {
    return Physics2D::CircleCast(scene, origin, radius, direction, distance, false);
}

RaycastHit2D Utils::CircleCast(const Scene& scene, Vector2 start, Vector2 end, float radius) {
    return CircleCast(scene, start, radius, end - start, Vector2::Distance(start, end));
}

}  // namespace furrow::Toolbox
