#include "objects/TilledGroundScript.hpp"

#include "platform/GameObject.hpp"
#include "platform/Physics2D.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

void TilledGroundScript::Fields(FieldVisitor& v) {
    v("isFertilized", isFertilized);
    v("isWatered", isWatered);
    v("fertilsed", fertilsed);
    v("watered", watered);
    v("fertilsedAndWatered", fertilsedAndWatered);
}

void TilledGroundScript::Update() {
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer) return;
    if (isFertilized)
        renderer->sprite = isWatered ? fertilsedAndWatered : fertilsed;
    else if (isWatered)
        renderer->sprite = watered;
}

TilledGroundScript* TilledGroundScript::At(const Scene& scene, Vector3 point) {
    for (Collider2D* c : Physics2D::OverlapPointAll(scene, point.XY()))
        if (c->gameObject().tag == kTag) return c->gameObject().GetComponent<TilledGroundScript>();
    return nullptr;
}

}  // namespace furrow
