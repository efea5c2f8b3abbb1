#include "toolbox/Utils.hpp"

#include <cmath>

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

}  // namespace furrow::Toolbox
