#pragma once
// An item that a farm object gives (a fish, a product, the item of a thing picked up) as it first
// appears in the world: a copy of the catalogue's template at the giver, shown, holding one unit. The
// catalogue's templates hold none of their own, and a pickup of none would never join the bag.
#include "platform/Math.hpp"

namespace furrow {

class GameObject;
class Scene;

class DroppedItem {
public:
    // The copy, ready to be launched.
    static GameObject& Make(Scene& scene, const GameObject& item, Vector3 at);
};

}  // namespace furrow
