#pragma once
// 2D colliders: a box (size, offset), a circle (radius, offset) or a polygon (points), trigger or solid.
// Shapes follow the object's position and scale; rotation is not applied to colliders.
//
// The scene files its colliders by place (ColliderIndex) and reads a collider's shape again when the
// collider is attached, when its object or a parent moves, turns, scales or changes parent, and when
// ShapeChanged() is called. The shape fields (size, offset, radius, points) are plain fields for the
// builders and the data to set: an edit made before the first query is seen as it is, but code that
// edits them once queries may have run calls ShapeChanged() afterwards, or queries miss the new shape.
// Enabled and active flags need nothing: queries test them as they go.
#include <vector>

#include "platform/Component.hpp"

namespace furrow {

struct Rect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool Overlaps(const Rect& o) const {
        return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset{};

    // Whether the world point lies inside the shape (edges included).
    virtual bool OverlapPoint(Vector2 point) const = 0;
    virtual Rect WorldBounds() const = 0;
    // The point of the shape nearest to `point` (the point itself when inside).
    virtual Vector2 ClosestPoint(Vector2 point) const = 0;
    bool Overlaps(const Collider2D& other) const;
    // Tells the scene that size, offset, radius or points were edited (see above).
    void ShapeChanged();

protected:
    void BaseFields(FieldVisitor& v);
    Vector2 WorldCenter() const;
    Vector2 Scale() const;
};

class BoxCollider2D : public Collider2D {
public:
    static constexpr std::string_view kClassName = "BoxCollider2D";
    Vector2 size{1, 1};
    std::string_view ClassName() const override { return kClassName; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
    void Fields(FieldVisitor& v) override;
    bool OverlapPoint(Vector2 point) const override { return WorldBounds().Contains(point); }
    Rect WorldBounds() const override;
    Vector2 ClosestPoint(Vector2 point) const override;
};

class CircleCollider2D : public Collider2D {
public:
    static constexpr std::string_view kClassName = "CircleCollider2D";
    float radius = 0.5f;
    std::string_view ClassName() const override { return kClassName; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
    void Fields(FieldVisitor& v) override;
    bool OverlapPoint(Vector2 point) const override;
    Rect WorldBounds() const override;
    Vector2 ClosestPoint(Vector2 point) const override;
    float WorldRadius() const;
    Vector2 Center() const { return WorldCenter(); }
};

class PolygonCollider2D : public Collider2D {
public:
    static constexpr std::string_view kClassName = "PolygonCollider2D";
    std::vector<Vector3> points;  // relative to the object, z unused; any simple polygon, convex or not
    std::string_view ClassName() const override { return kClassName; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider2D>(*this); }
    void Fields(FieldVisitor& v) override;
    bool OverlapPoint(Vector2 point) const override;
    Rect WorldBounds() const override;
    Vector2 ClosestPoint(Vector2 point) const override;
    std::vector<Vector2> WorldPoints() const;
};

// Marks an object that moves and so receives trigger contacts (begin, stay, end).
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    static constexpr std::string_view kClassName = "Rigidbody2D";
};

}  // namespace furrow
