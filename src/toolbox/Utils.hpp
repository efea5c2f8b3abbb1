#pragma once
// Direction tables and small numeric helpers shared by the searches, plus thin wrappers around the
// 2D physics queries.
#include <array>

#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Scene.hpp"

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

    // The component of kind T on the object of the first 2D collider at the position, or on its nearest
    // parent that has one; null when there is no collider there or no such component.
    template <class T>
    static T* GetComponentAtPosition2D(const Scene& scene, Vector3 position) {
        Collider2D* collider = Physics2D::OverlapPoint(scene, position.XY());
        return collider ? collider->gameObject().GetComponentInParent<T>() : nullptr;
    }
    // The object of the first live 2D collider at the position whose object carries the tag; null
    // when none there does.
    static GameObject* GetObjectWithTagAtPosition2D(const Scene& scene, Vector3 position,
                                                    std::string_view tag);
    // The same at the pointer's world position through the main camera; null without a main camera.
    template <class T>
    static T* GetComponentAtMouse2D(const Scene& scene) {
        const Camera* camera = Camera::main(scene);
        if (!camera) return nullptr;
        return GetComponentAtPosition2D<T>(scene,
                                           camera->ScreenToWorldPoint(scene.engine().input.pointerPosition));
    }

    // 2D ray and circle casts that do not report colliders the cast starts inside. (Our physics has no
    // layers, so there is no layer mask.)
    static RaycastHit2D Raycast2D(const Scene& scene, Vector2 origin, Vector2 direction, float distance);
    static RaycastHit2D Raycast2D(const Scene& scene, Vector2 start, Vector2 end);
    static RaycastHit2D CircleCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                                   float distance);
    static RaycastHit2D CircleCast(const Scene& scene, Vector2 start, Vector2 end, float radius);
};

}  // namespace furrow::Toolbox
