#pragma once
// 2D physics queries over the colliders of a scene, and the trigger contacts of moving bodies.
#include <utility>
#include <vector>

#include "platform/Collider2D.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class Scene;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // Every enabled collider of an active object at the point, in a stable order (creation order).
    static std::vector<Collider2D*> OverlapPointAll(const Scene& scene, Vector2 point);
    // The first collider at the point, or null.
    static Collider2D* OverlapPoint(const Scene& scene, Vector2 point);
    // The first collider along the ray, within `distance`; a zero distance is a point query.
    // With `hitsStartInside` false, the colliders the cast starts in are passed through.
    static RaycastHit2D Raycast(const Scene& scene, Vector2 origin, Vector2 direction, float distance,
                                bool hitsStartInside = true);
    // The first collider touched by a circle swept along the ray.
    static RaycastHit2D CircleCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction,
                                   float distance, bool hitsStartInside = true);
};

// Keeps the contacts between moving bodies and triggers from frame to frame and reports their
// begin, stay and end to both objects.
class TriggerContacts {
public:
    void Step(Scene& scene);
    // Ends the contacts of objects about to be destroyed, while both sides can still hear it.
    void EndContactsOfDestroyed();
    void Clear() { contacts_.clear(); }

private:
    struct Contact {
        Ref<Collider2D> a, b;
        ObjectId aObject, bObject;
    };
    std::vector<Contact> contacts_;
};

}  // namespace furrow
