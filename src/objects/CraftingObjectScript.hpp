#pragma once
// A placed cauldron or brewing barrel (tagged "CraftingEquipment"): what it accepts, what each input
// becomes and how many game minutes it takes, whether an input is loaded and the minutes it still
// needs. The player loads free equipment with a crop or a fruit and collects the product once it is
// done; the level clock counts the minutes down, and a night's sleep catches up the rest of the day.
//
// Every tick, in this order: the pick may take it up only while it is free (SetInteractScript), a
// pending pick takes it up (Interact), and its animator shows it free, working or done
// (CheckAndPerformCrafting).
#include <string>
#include <vector>

#include "objects/PlacedObject.hpp"
#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;

class CraftingObjectScript : public ComponentOf<CraftingObjectScript> {
public:
    static constexpr std::string_view kClassName = "CraftingObjectScript";
    static constexpr const char* kTag = "CraftingEquipment";
    // The animator's booleans: an input is loaded; it is still being worked.
    static constexpr const char* kOccupiedFlag = "isOccupied";
    static constexpr const char* kCraftingFlag = "isCrafting";

    std::vector<std::string> inputNames;            // the journal names of the items it accepts
    std::vector<Ref<GameObject>> outputObjects;     // parallel to inputNames: what each becomes
    std::vector<int> craftingTimeList;              // parallel to inputNames: the game minutes each takes
    PlacedObject placed;                            // its cell on the walkable maps
    Ref<GameObject> craftingEquipmentOriginalItem;  // the inventory item given back on pick-up
    bool isOccupied = false;                        // an input is loaded (working or done)
    int indexOfItemBeingCrafted = 0;                // into the lists, of the loaded input
    int craftingMinuteCounter = 0;                  // minutes left; 0 or less means done
    std::string typeOfCraftingObject;               // "Cauldron"; the save rebuilds anything else as a barrel
    Ref<LevelManagerScript> lms;
    Ref<Animator> anim;

    void Fields(FieldVisitor& v) override;
    // Creation: finds its animator and the level manager, and takes its cell.
    void Awake() override;
    void Update() override;

    void PlaceTileOnWalkableMap() { placed.PlaceTileOnWalkableMap(gameObject()); }
    void DestroyTileonWalkableMap() { placed.DestroyTileonWalkableMap(gameObject()); }
    // Only free equipment may be picked up.
    void SetInteractScript();
    // A pending pick throws the equipment's item out, frees the cell and removes the equipment.
    void Interact();
    // Shows free, working or done through the animator's booleans.
    void CheckAndPerformCrafting();
    // Drops what the loaded input became and leaves the equipment free; the player's harvest calls it.
    void PushOutCraftedItem();
    // Launches an item from the equipment to land around it.
    void SetBezierCurve(GameObject& created) const { PlacedObject::SetBezierCurve(gameObject(), created); }
    // Counts one game minute of a working input; the level clock calls it on each minute step.
    void CountDownMinute();
};

}  // namespace furrow
