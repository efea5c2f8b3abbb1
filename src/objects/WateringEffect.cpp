/*
 * Wets the tilled cell under a splash: the operation registered here looks up the tagged object at
 * the splash's position and sets its isWatered flag.
 */
#include "objects/WateringEffect.hpp"

#include "objects/TilledGroundScript.hpp"
#include "platform/GameObject.hpp"
#include "toolbox/Utils.hpp"

namespace furrow {

void WateringEffect::Operations(OperationList& ops) {
    // Animation events find the operation by this text, so it must match the name used in the
    // clip.
    ops("WaterGround", this, &WateringEffect::WaterGround);
}

void WateringEffect::WaterGround() {
    GameObject* cell = CheckAndGetInteractableObject(gameObject().Position(), TilledGroundScript::kTag);
    auto* ground = cell ? cell->GetComponent<TilledGroundScript>() : nullptr;
    if (ground && !ground->isWatered) ground->isWatered = true;
}

GameObject* WateringEffect::CheckAndGetInteractableObject(Vector3 position, const std::string& tag) const {
    return Toolbox::Utils::GetObjectWithTagAtPosition2D(GetScene(), position, tag);
}

}  // namespace furrow
