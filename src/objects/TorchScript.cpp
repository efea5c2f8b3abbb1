/*
 * Runs a placed torch: on creation it looks up the level manager and claims its cell, then on each
 * tick it sets the light from the level's darkness and hands picking up to its PlacedObject.
 */
#include "objects/TorchScript.hpp"

#include "level/LevelManagerScript.hpp"
#include "platform/Light2D.hpp"
#include "platform/Scene.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {

void TorchScript::Fields(FieldVisitor& v) {
    v("lms", lms);
    v("torchLight", torchLight);
    v("torchInventoryItem", torchInventoryItem);
    placed.Fields(v);
}

void TorchScript::Awake() {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    PlaceTileOnWalkableMap();
}

void TorchScript::Update() {
    SetTorch();
    Interact();
}

void TorchScript::SetTorch() {
    GameObject* light = torchLight.Get();
    if (!light) return;
    // Without a level manager the darkness counts as 0 and the light goes off. An index of 3 gives
    // an intensity of 3 * 0.1 = 0.3.
    const int darkness = lms ? lms->currentLightIndex : 0;
    light->SetActive(darkness > 0);
    if (darkness <= 0) return;
    if (auto* glow = light->GetComponent<Light2D>()) glow->intensity = float(darkness) * kIntensityPerStep;
}

void TorchScript::Interact() {
    placed.Interact(gameObject(), gameObject().GetComponent<InteractScript>(), torchInventoryItem.Get());
}

}  // namespace furrow
