#pragma once
// A placed torch (tagged "Torch"): it takes its cell, glows after dark, brighter as the night deepens
// (its light follows the level's darkness, a tenth of intensity for each step), and the pick takes it
// up again.
#include "objects/PlacedObject.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;

class TorchScript : public ComponentOf<TorchScript> {
public:
    static constexpr std::string_view kClassName = "TorchScript";
    static constexpr const char* kTag = "Torch";
    // The light's intensity for each step of the level's darkness.
    static constexpr float kIntensityPerStep = 0.1f;

    Ref<LevelManagerScript> lms;
    Ref<GameObject> torchLight;          // the child that carries the point light and the flame
    Ref<GameObject> torchInventoryItem;  // the item given back on pick-up
    PlacedObject placed;                 // its cell on the walkable maps

    void Fields(FieldVisitor& v) override;
    // Creation: finds the level manager and takes its cell.
    void Awake() override;
    void Update() override;

    void PlaceTileOnWalkableMap() { placed.PlaceTileOnWalkableMap(gameObject()); }
    void DestroyTileonWalkableMap() { placed.DestroyTileonWalkableMap(gameObject()); }
    // Dark while the level's light index is 0 or less, otherwise lit at a tenth per step.
    void SetTorch();
    // A pending pick throws the torch item out, frees the cell and removes the torch.
    void Interact();
    void SetBezierCurve(GameObject& created) const { PlacedObject::SetBezierCurve(gameObject(), created); }
};

}  // namespace furrow
