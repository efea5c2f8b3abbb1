/*
 * Runs crafting equipment whose state is held in isOccupied, indexOfItemBeingCrafted and
 * craftingMinuteCounter. CountDownMinute lowers the counter, Update passes the state on to the
 * interaction switch and the animator, and PushOutCraftedItem drops the product and resets all
 * three together.
 */
#include "objects/CraftingObjectScript.hpp"

#include "level/LevelManagerScript.hpp"
#include "objects/DroppedItem.hpp"
#include "platform/Scene.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {

void CraftingObjectScript::Fields(FieldVisitor& v) {
    v("inputNames", inputNames);
    v("outputObjects", outputObjects);
    v("craftingTimeList", craftingTimeList);
    // The held PlacedObject visits its own fields with the same visitor, so they join this
    // component's list.
    placed.Fields(v);
    v("craftingEquipmentOriginalItem", craftingEquipmentOriginalItem);
    v("isOccupied", isOccupied);
    v("indexOfItemBeingCrafted", indexOfItemBeingCrafted);
    v("craftingMinuteCounter", craftingMinuteCounter);
    v("typeOfCraftingObject", typeOfCraftingObject);
    v("lms", lms);
    v("anim", anim);
}

void CraftingObjectScript::Awake() {
    anim = gameObject().GetComponent<Animator>();
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    PlaceTileOnWalkableMap();
}

void CraftingObjectScript::Update() {
    SetInteractScript();
    Interact();
    CheckAndPerformCrafting();
}

void CraftingObjectScript::SetInteractScript() {
    if (auto* interact = gameObject().GetComponent<InteractScript>()) interact->canIntereact = !isOccupied;
}

void CraftingObjectScript::Interact() {
    placed.Interact(gameObject(), gameObject().GetComponent<InteractScript>(),
                    craftingEquipmentOriginalItem.Get());
}

void CraftingObjectScript::CheckAndPerformCrafting() {
    Animator* animator = anim.Get();
    if (!animator) return;
    animator->SetBool(kOccupiedFlag, isOccupied);
    // With 5 minutes left both flags are true; at 0 only the occupied flag stays true, which is
    // how the animator tells done from working.
    animator->SetBool(kCraftingFlag, isOccupied && craftingMinuteCounter > 0);
}

// The caller must make sure that an input is loaded and done, as neither is checked here. The
// reset index 0 is itself a valid product, so it cannot stand for "nothing loaded".
void CraftingObjectScript::PushOutCraftedItem() {
    // Mend: an index past the product list (a short list, or a damaged save) drops nothing instead of
    // reading an entry that is not there; the equipment is still emptied, so it can be used again.
    const size_t index = size_t(indexOfItemBeingCrafted);
    // With three products, index 2 drops the last one, while 3 or -1 drops nothing.
    if (indexOfItemBeingCrafted >= 0 && index < outputObjects.size())
        if (const GameObject* product = outputObjects[index].Get())
            SetBezierCurve(DroppedItem::Make(GetScene(), *product, gameObject().Position()));
    isOccupied = false;
    indexOfItemBeingCrafted = 0;
    craftingMinuteCounter = 0;
}

void CraftingObjectScript::CountDownMinute() {
    // The count stops at 0 and isOccupied stays set, so the finished product waits until it is
    // pushed out.
    if (isOccupied && craftingMinuteCounter > 0) --craftingMinuteCounter;
}

}  // namespace furrow
