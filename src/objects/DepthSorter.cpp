/*
 * Turns an object's height into a sorting order once, at creation, so moving the object later does
 * not sort it again.
 */
#include "objects/DepthSorter.hpp"

#include <cmath>

#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

int DepthSorter::OrderAt(float y) {
    // Height 2.5 gives -40 and height -1 gives 16, so the lower thing has the higher order.
    return -int(std::lround(y * kStepsPerUnit));
}

void DepthSorter::Awake() {
    const int order = OrderAt(gameObject().Position().y);
    for (SpriteRenderer* renderer : gameObject().GetComponents<SpriteRenderer>())
        renderer->sortingOrder = order;
}

}  // namespace furrow
