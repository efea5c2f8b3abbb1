/*
 * Redraws tilled ground each tick from its two flags, and lets other code look up the ground at a
 * point.
 */
#include "objects/TilledGroundScript.hpp"

#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"
#include "toolbox/Utils.hpp"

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
    // Both flags together have their own picture; with neither set, the renderer keeps the one it
    // has.
    if (isFertilized)
        renderer->sprite = isWatered ? fertilsedAndWatered : fertilsed;
    else if (isWatered)
        renderer->sprite = watered;
}

TilledGroundScript* TilledGroundScript::At(const Scene& scene, Vector3 point) {
    GameObject* ground = Toolbox::Utils::GetObjectWithTagAtPosition2D(scene, point, kTag);
    // Null means no tagged object there, or one without this component.
    return ground ? ground->GetComponent<TilledGroundScript>() : nullptr;
}

}  // namespace furrow
