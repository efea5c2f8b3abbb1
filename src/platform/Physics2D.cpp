#include "platform/Physics2D.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

namespace {

bool IsLive(const Collider2D& c) {
    return c.enabled && c.gameObject().ActiveInHierarchy();
}

// Steps along the ray at a fine pitch: the game's casts are short and its shapes are at least a cell.
constexpr float kCastStep = 1.0f / 32.0f;

// The live colliders a cast may touch, in creation order: those filed near its path when it has an
// end, every one when it has none.
std::vector<Collider2D*> CastCandidates(const Scene& scene, Vector2 origin, float radius, Vector2 dir,
                                        float distance) {
    const Vector2 end = origin + dir * std::max(distance, 0.0f);
    if (!std::isfinite(end.x) || !std::isfinite(end.y) || !std::isfinite(radius))
        return scene.FindObjectsOfType<Collider2D>();
    const float pad = std::max(radius, 0.0f) + kCastStep;
    const Rect path{std::min(origin.x, end.x) - pad, std::min(origin.y, end.y) - pad,
                    std::max(origin.x, end.x) + pad, std::max(origin.y, end.y) + pad};
    std::vector<Collider2D*> near = scene.Colliders().Near(path);
    std::erase_if(near, [](const Collider2D* c) { return !IsLive(*c); });
    return near;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Scene& scene, Vector2 point) {
    std::vector<Collider2D*> found;
    scene.Colliders().VisitAt(point, [&](Collider2D& c) {
        if (IsLive(c) && c.OverlapPoint(point)) found.push_back(&c);
        return false;
    });
    return found;
}

Collider2D* Physics2D::OverlapPoint(const Scene& scene, Vector2 point) {
    Collider2D* first = nullptr;
    scene.Colliders().VisitAt(point, [&](Collider2D& c) {
        if (IsLive(c) && c.OverlapPoint(point)) first = &c;
        return first != nullptr;
    });
    return first;
}

RaycastHit2D Physics2D::Raycast(const Scene& scene, Vector2 origin, Vector2 direction, float distance,
                                bool hitsStartInside) {
    return CircleCast(scene, origin, 0, direction, distance, hitsStartInside);
}

RaycastHit2D Physics2D::CircleCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                                   float distance, bool hitsStartInside) {
    auto touches = [radius](const Collider2D& c, Vector2 p) {
        return Vector2::Distance(c.ClosestPoint(p), p) <= radius;
    };
    const float len = direction.Magnitude();
    const Vector2 dir = len > 0 ? direction * (1.0f / len) : Vector2{};
    // Only a collider near the path can be touched, so the steps test those alone.
    std::vector<Collider2D*> colliders;
    for (Collider2D* c : CastCandidates(scene, origin, radius, dir, len > 0 ? distance : 0.0f))
        if (hitsStartInside || !touches(*c, origin)) colliders.push_back(c);
    // An endless cast (distance infinity, as callers pass for "no limit") ends past the farthest
    // collider; steps are counted, so a far reach still advances where t + step would round to t.
    float farthest = 0;
    for (const Collider2D* c : colliders) {
        const Rect r = c->WorldBounds();
        const float dx = std::max(std::fabs(r.xMin - origin.x), std::fabs(r.xMax - origin.x));
        const float dy = std::max(std::fabs(r.yMin - origin.y), std::fabs(r.yMax - origin.y));
        farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy) + radius + kCastStep);
    }
    const float reach = len > 0 && distance > 0 ? std::min(distance, farthest) : 0.0f;
    for (uint64_t step = 0;; ++step) {
        const float t = std::min(float(step) * kCastStep, reach);
        const Vector2 p = origin + dir * t;
        for (Collider2D* c : colliders)
            if (touches(*c, p)) return {c, radius > 0 ? c->ClosestPoint(p) : p, t};
        if (t >= reach) return {};
    }
}

namespace {

void Send(GameObject* self, GameObject* other, void (Component::*hook)(GameObject&)) {
    if (!self || !other) return;
    for (size_t i = 0; i < self->components().size(); ++i) {
        Component* c = self->components()[i].get();
        if (c->enabled) (c->*hook)(*other);
    }
}

}  // namespace

namespace {

// The enabled colliders on active objects at or under an object, with their place in creation order.
void CollectColliders(const GameObject& object, std::vector<std::pair<CreationOrder, Collider2D*>>& found) {
    const auto& components = object.components();
    for (size_t k = 0; k < components.size(); ++k)
        if (auto* c = dynamic_cast<Collider2D*>(components[k].get()); c && c->enabled)
            found.push_back({{object.creationSerial(), uint32_t(k)}, c});
    for (const GameObject* child : object.children())
        if (child->activeSelf() && !child->isTemplate()) CollectColliders(*child, found);
}

// The colliders that belong to a moving body (a Rigidbody2D on their object or a parent), in creation
// order: found from the few bodies rather than by asking every collider for its parents.
std::vector<Collider2D*> BodyColliders(const Scene& scene) {
    std::vector<std::pair<CreationOrder, Collider2D*>> found;
    for (const Component* body : scene.ComponentsOfKind<Rigidbody2D>())
        if (body->gameObject().ActiveInHierarchy()) CollectColliders(body->gameObject(), found);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());  // bodies inside bodies
    std::vector<Collider2D*> colliders;
    colliders.reserve(found.size());
    for (const auto& entry : found) colliders.push_back(entry.second);
    return colliders;
}

}  // namespace

void TriggerContacts::Step(Scene& scene) {
    const std::vector<Collider2D*> bodies = BodyColliders(scene);
    auto isBody = [&](const Collider2D* c) {
        return std::find(bodies.begin(), bodies.end(), c) != bodies.end();
    };
    const ColliderIndex& index = scene.Colliders();
    std::vector<Contact> now;
    for (Collider2D* a : bodies) {
        const Rect aBounds = a->WorldBounds();
        // The index hands out every collider whose bounds may meet the body's, in creation order.
        for (Collider2D* b : index.Near(aBounds)) {
            if (!IsLive(*b)) continue;
            if (&a->gameObject() == &b->gameObject() || !(a->isTrigger || b->isTrigger)) continue;
            if (b < a && isBody(b)) continue;  // a pair of two bodies is seen once
            if (aBounds.Overlaps(b->WorldBounds()) && a->Overlaps(*b))
                now.push_back({a, b, a->gameObject().id(), b->gameObject().id()});
        }
    }

    auto known = [](const std::vector<Contact>& list, const Contact& c) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Contact& k) { return k.a == c.a && k.b == c.b; });
    };

    const std::vector<Contact> before = std::move(contacts_);
    contacts_ = now;
    for (const Contact& c : now) {
        auto hook = known(before, c) ? &Component::OnTriggerStay2D : &Component::OnTriggerEnter2D;
        Send(ObjectTable::Resolve(c.aObject), ObjectTable::Resolve(c.bObject), hook);
        Send(ObjectTable::Resolve(c.bObject), ObjectTable::Resolve(c.aObject), hook);
    }
    for (const Contact& c : before) {
        if (known(now, c)) continue;
        Send(ObjectTable::Resolve(c.aObject), ObjectTable::Resolve(c.bObject), &Component::OnTriggerExit2D);
        Send(ObjectTable::Resolve(c.bObject), ObjectTable::Resolve(c.aObject), &Component::OnTriggerExit2D);
    }
}

void TriggerContacts::EndContactsOfDestroyed() {
    std::vector<Contact> ending;
    std::erase_if(contacts_, [&](const Contact& c) {
        const GameObject* a = ObjectTable::Resolve(c.aObject);
        const GameObject* b = ObjectTable::Resolve(c.bObject);
        const bool ends = !a || !b || a->IsBeingDestroyed() || b->IsBeingDestroyed();
        if (ends) ending.push_back(c);
        return ends;
    });
    for (const Contact& c : ending) {
        Send(ObjectTable::Resolve(c.aObject), ObjectTable::Resolve(c.bObject), &Component::OnTriggerExit2D);
        Send(ObjectTable::Resolve(c.bObject), ObjectTable::Resolve(c.aObject), &Component::OnTriggerExit2D);
    }
}

}  // namespace furrow
