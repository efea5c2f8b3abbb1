/*
 * Works out collider shapes in world space and answers point, nearest-point and overlap queries on
 * them. Geometry is derived from the object's position and scale at each call, so nothing here can
 * go stale. Overlaps compares bounds first, then measures distances if a circle is involved, and
 * otherwise compares outlines.
 */
#include "platform/Collider2D.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

namespace {

// Projects p onto the line as a fraction t and clamps it to the ends. For a (0, 0), b (4, 0) and p
// (6, 3), t is 24 / 16 = 1.5, clamped to 1, which gives b. A segment of no length gives a.
Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a;
    const float len2 = Vector2::Dot(ab, ab);
    const float t = len2 > 0 ? Clamp01(Vector2::Dot(p - a, ab) / len2) : 0;
    return a + ab * t;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto cross = [](Vector2 o, Vector2 p, Vector2 q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    // Segments cross when the ends of each lie on different sides of the other. Segments along one
    // line give zeros and do not count; Overlaps finds shared corners with its point tests.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

std::vector<Vector2> Outline(const Collider2D& c) {
    if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) return poly->WorldPoints();
    const Rect r = c.WorldBounds();
    // Corners go round in order, since Overlaps joins neighbours, and the last to the first, as
    // edges.
    return {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
}

}  // namespace

void Collider2D::BaseFields(FieldVisitor& v) {
    v("isTrigger", isTrigger);
    v("offset", offset);
}

void Collider2D::ShapeChanged() {
    gameObject().scene().OnShapeChanged(gameObject());
}

Vector2 Collider2D::Scale() const {
    const Vector3 s = gameObject().LossyScale();
    // Absolute values keep extents positive on a mirrored object, so bounds keep min below max;
    // offsets and polygon points are not mirrored either.
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vector2 Collider2D::WorldCenter() const {
    const Vector2 s = Scale();
    return gameObject().Position().XY() + Vector2{offset.x * s.x, offset.y * s.y};
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (!WorldBounds().Overlaps(other.WorldBounds())) return false;
    const auto* a = dynamic_cast<const CircleCollider2D*>(this);
    const auto* b = dynamic_cast<const CircleCollider2D*>(&other);
    if (a && b) return Vector2::Distance(a->Center(), b->Center()) <= a->WorldRadius() + b->WorldRadius();
    if (a || b) {
        const CircleCollider2D& circle = a ? *a : *b;
        const Collider2D& shape = a ? other : *this;
        // A centre inside the shape is its own nearest point, so the distance is 0 and the two
        // overlap.
        const Vector2 nearest = shape.ClosestPoint(circle.Center());
        return Vector2::Distance(nearest, circle.Center()) <= circle.WorldRadius();
    }
    // Two outlines overlap when a corner of one lies in the other or two edges cross.
    const std::vector<Vector2> p = Outline(*this), q = Outline(other);
    // Both directions are needed: when one shape lies wholly inside the other, no edges cross and
    // only the inner one's corners are found.
    for (Vector2 v : p)
        if (other.OverlapPoint(v)) return true;
    for (Vector2 v : q)
        if (OverlapPoint(v)) return true;
    // Two long boxes laid as a plus sign have no corner inside each other, so only this test finds
    // them.
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t k = 0; k < q.size(); ++k)
            if (SegmentsCross(p[i], p[(i + 1) % p.size()], q[k], q[(k + 1) % q.size()])) return true;
    return false;
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    BaseFields(v);
    v("size", size);
}

Rect BoxCollider2D::WorldBounds() const {
    const Vector2 c = WorldCenter(), s = Scale();
    const float hx = size.x * s.x * 0.5f, hy = size.y * s.y * 0.5f;
    return {c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

Vector2 BoxCollider2D::ClosestPoint(Vector2 p) const {
    const Rect r = WorldBounds();
    return {Clamp(p.x, r.xMin, r.xMax), Clamp(p.y, r.yMin, r.yMax)};
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    BaseFields(v);
    v("radius", radius);
}

float CircleCollider2D::WorldRadius() const {
    const Vector2 s = Scale();
    // The larger axis keeps the shape a circle: radius 0.5 under scale (2, 3) becomes 1.5.
    return radius * std::max(s.x, s.y);
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    return Vector2::Distance(p, WorldCenter()) <= WorldRadius();
}

Rect CircleCollider2D::WorldBounds() const {
    const Vector2 c = WorldCenter();
    const float r = WorldRadius();
    return {c.x - r, c.y - r, c.x + r, c.y + r};
}

Vector2 CircleCollider2D::ClosestPoint(Vector2 p) const {
    const Vector2 c = WorldCenter();
    const float d = Vector2::Distance(p, c), r = WorldRadius();
    if (d <= r) return p;
    // Moves from the centre towards p by the radius: with radius 2 and p 4 away, it goes half the
    // way.
    return c + (p - c) * (r / d);
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
    BaseFields(v);
    v("points", points);
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
    const Vector2 c = WorldCenter(), s = Scale();
    std::vector<Vector2> world;
    world.reserve(points.size());
    for (const Vector3& p : points) world.push_back({c.x + p.x * s.x, c.y + p.y * s.y});
    return world;
}

bool PolygonCollider2D::OverlapPoint(Vector2 p) const {
    const std::vector<Vector2> w = WorldPoints();
    if (w.size() < 3) return false;
    bool inside = false;
    // Each edge crossed to the right of p flips inside, so an odd count means inside. j trails i
    // and starts at the last point, which closes the ring.
    for (size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
        if (Vector2::Distance(ClosestOnSegment(w[j], w[i], p), p) < 1e-6f) return true;  // on an edge
        // The strict test on both ends counts a shared corner once and skips level edges, so the
        // division below never has a zero divisor.
        if (((w[i].y > p.y) != (w[j].y > p.y)) &&
            (p.x < (w[j].x - w[i].x) * (p.y - w[i].y) / (w[j].y - w[i].y) + w[i].x))
            inside = !inside;
    }
    return inside;
}

Rect PolygonCollider2D::WorldBounds() const {
    const std::vector<Vector2> w = WorldPoints();
    if (w.empty()) return {};
    Rect r{w[0].x, w[0].y, w[0].x, w[0].y};
    for (Vector2 p : w) {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

Vector2 PolygonCollider2D::ClosestPoint(Vector2 p) const {
    const std::vector<Vector2> w = WorldPoints();
    // With no points there is no outline to measure, so p comes back unchanged. One or two points
    // never contain p by area but still give a nearest point.
    if (w.empty() || OverlapPoint(p)) return p;
    Vector2 best = w[0];
    float bestDist = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < w.size(); ++i) {
        const Vector2 q = ClosestOnSegment(w[i], w[(i + 1) % w.size()], p);
        const float d = Vector2::Distance(p, q);
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    return best;
}

}  // namespace furrow
