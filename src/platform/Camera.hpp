#pragma once
// The main camera (orthographic, screen to world) and the virtual camera that steers it.
#include "platform/Collider2D.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class Scene;

class Camera : public ComponentOf<Camera> {
public:
    static constexpr std::string_view kClassName = "Camera";
    float orthographicSize = 9;  // half the visible height in world units
    Color backgroundColor{0.1f, 0.12f, 0.1f, 1};

    void Fields(FieldVisitor& v) override;
    // The object tagged "MainCamera", if any.
    static Camera* main(const Scene& scene);

    // Screen pixels from the top-left to world units; z of the result is 0.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
};

class VirtualCamera : public ComponentOf<VirtualCamera> {
public:
    static constexpr std::string_view kClassName = "VirtualCamera";
    float orthographicSize = 9;  // world units from the centre to the nearer screen edge
    Ref<GameObject> follow;
    Ref<PolygonCollider2D> confiner;  // the view stays inside this polygon's bounds
    float damping = 0;                // 0 follows at once; otherwise seconds to close most of the gap
    // A view wider or taller than the confiner's area comes closer until it shows no more than the
    // area (no void around a small place), but never closer than this size.
    float closestFitSize = 2.5f;

    void Fields(FieldVisitor& v) override;
    // Moves the main camera after the late ticks: follows, confines and passes the size on (fitted to
    // the confiner's area).
    void Drive(Camera& camera, float deltaTime) const;
};

}  // namespace furrow
