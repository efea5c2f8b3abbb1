#pragma once
// Direction tables and small numeric helpers shared by the searches, plus thin wrappers around the
// 2D physics queries.
#include <array>

#include "platform/Math.hpp"

namespace furrow {
class Random;
}

namespace furrow::Toolbox {

class Utils {
public:
    // The four side steps: right, down, left, up (y points up).
    static constexpr std::array<Cell, 4> FourDirections{{{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}}};
    // All eight steps, clockwise from right.
    static constexpr std::array<Cell, 8> EightDirections{
        {{1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}}};
    static constexpr std::array<Cell, 4> DiagonalDirections{{{1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}};

    static constexpr float Epsilon = 0.00001f;

    // |f| < Epsilon.
    static bool IsZero(float f);
    // 0 near zero, else 1 or -1.
    static float Sign(float f);
    // The angle of v in radians, counter-clockwise from +x.
    static float VectorToAngle(Vector2 v);
    static Vector2 AngleToVector(float angle);
    // One value in [0, 1] minus another: lies in [-1, 1] and peaks at 0.
    static float RandomBinomial(Random& random);
};

}  // namespace furrow::Toolbox
