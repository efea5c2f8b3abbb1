#include "platform/Physics2D.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

namespace {

template <class Fn>
void ForEachCollider(const Scene& scene, Fn&& fn) {
    for (const auto& object : scene.objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->components())
            if (auto* collider = dynamic_cast<Collider2D*>(component.get()); collider && collider->enabled)
                fn(*collider);
    }
}

// Steps along the ray at a fine pitch: the game's casts are short and its shapes are at least a cell.
constexpr float kCastStep = 1.0f / 32.0f;

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Scene& scene, Vector2 point) {
    std::vector<Collider2D*> found;
    ForEachCollider(scene, [&](Collider2D& c) {
        if (c.OverlapPoint(point)) found.push_back(&c);
    });
    return found;
}

Collider2D* Physics2D::OverlapPoint(const Scene& scene, Vector2 point) {
    Collider2D* first = nullptr;
    ForEachCollider(scene, [&](Collider2D& c) {
        if (!first && c.OverlapPoint(point)) first = &c;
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
    std::vector<Collider2D*> colliders;
    ForEachCollider(scene, [&](Collider2D& c) {
        if (hitsStartInside || !touches(c, origin)) colliders.push_back(&c);
    });
    const float len = direction.Magnitude();
    const Vector2 dir = len > 0 ? direction * (1.0f / len) : Vector2{};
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

void TriggerContacts::Step(Scene& scene) {
    // Each collider's body flag and bounds are worked out once per step, not once per pair: with
    // thousands of colliders the pair loop would otherwise spend the frame in dynamic_cast.
    struct Shape {
        Collider2D* collider;
        Rect bounds;
        bool isBody;
    };
    std::vector<Shape> all;
    std::vector<size_t> bodies;
    ForEachCollider(scene, [&](Collider2D& c) {
        const bool isBody = c.gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
        if (isBody) bodies.push_back(all.size());
        all.push_back({&c, c.WorldBounds(), isBody});
    });

    std::vector<Contact> now;
    for (size_t bodyIndex : bodies) {
        Collider2D* a = all[bodyIndex].collider;
        const Rect& aBounds = all[bodyIndex].bounds;
        for (const auto& [b, bBounds, bIsBody] : all) {
            if (&a->gameObject() == &b->gameObject() || !(a->isTrigger || b->isTrigger)) continue;
            if (bIsBody && b < a) continue;  // a pair of two bodies is seen once
            if (aBounds.Overlaps(bBounds) && a->Overlaps(*b))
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
