/*
 * Exposes the player's state and animation callbacks under string names, then drives the character
 * once per tick. Start looks up the level manager and the sibling components that later steps use.
 * Update then runs the tap, the walk and the visuals in a fixed order, with `wayPoints` as the
 * shared state that tells walking from standing.
 */
#include "player/PlayerScript.hpp"

#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {

void PlayerScript::Fields(FieldVisitor& v) {
    v("endPosObject", endPosObject);
    v("endPos", endPos);
    v("startPos", startPos);
    v("nonWalkableTile", nonWalkableTile);
    v("tileMap", tileMap);
    v("nonFarmableTileMap", nonFarmableTileMap);
    v("wayPoints", wayPoints);
    v("animList", animList);
    v("anim", anim);
    v("speed", speed);
    v("movementCursor", movementCursor);
    v("movementArrow", movementArrow);
    v("canRegisterMovementInput", canRegisterMovementInput);
    v("tilledGroundTemplate", tilledGroundTemplate);
    v("tillingMarkerTemplate", tillingMarkerTemplate);
    v("wateringEffectTemplate", wateringEffectTemplate);
    v("groundMarkersList", groundMarkersList);
    v("equippedIcon", equippedIcon);
    v("transParentSprite", transParentSprite);
    v("inventorySize", inventorySize);
    v("currentEquipedItem", currentEquipedItem);
    v("inventoryList", inventoryList);
    v("torchObject", torchObject);
    v("storageBoxObject", storageBoxObject);
    v("cauldronObject", cauldronObject);
    v("brewingBarrelObject", brewingBarrelObject);
    v("inventoryInstantiatePosition", inventoryInstantiatePosition);
    v("instantiatedObjectMessage", instantiatedObjectMessage);
    v("isCollidingWithObstacle", isCollidingWithObstacle);
    v("numberOfCollidingObjects", numberOfCollidingObjects);
    v("vibrateScript", vibrateScript);
    v("lms", lms);
    v("playerTotalGold", playerTotalGold);
    v("shouldPlaceSleepPenalty", shouldPlaceSleepPenalty);
    v("playerIsOnFarm", playerIsOnFarm);
    v("playerIsInHouse", playerIsInHouse);
    v("playerMaxEnergy", playerMaxEnergy);
    v("playerCurrentEnergy", playerCurrentEnergy);
    v("energyBar", energyBar);
    v("axeEnergyCost", axeEnergyCost);
    v("hoeEnergyCost", hoeEnergyCost);
    v("pickEnergyCost", pickEnergyCost);
    v("wateringEnergyCost", wateringEnergyCost);
    // Added by a drunk potion and capped at the maximum: with a maximum of 100, 90 energy plus 20
    // points gives 100, not 110.
    v("energyPotionPts", energyPotionPts);
    v("sellingCrateObj", sellingCrateObj);
}

void PlayerScript::Operations(OperationList& ops) {
    ops("SetAnimations", this, &PlayerScript::SetAnimations);
    ops("FreezeAnimation", this, &PlayerScript::FreezeAnimation);
    ops("UnFreezeAnimation", this, &PlayerScript::UnFreezeAnimation);
    // Also the entry point for axe and pick hits: it calls AxeFunc and PickFunc, which are not
    // registered here.
    ops("CutHoeTillFunc", this, &PlayerScript::CutHoeTillFunc);
    ops("SowFunc", this, &PlayerScript::SowFunc);
    ops("WaterFunc", this, &PlayerScript::WaterFunc);
    // Ripe crops are not its only trigger: full fish traps and finished crafting equipment also
    // start the "Harvest" animation and rely on its event.
    ops("HarvestFunc", this, &PlayerScript::HarvestFunc);
}

void PlayerScript::Start() {
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        lms = manager->GetComponent<LevelManagerScript>();
    // An empty optional means standing still, so a path held in the field before this point is
    // dropped.
    wayPoints.reset();
    anim = gameObject().GetComponent<Animator>();
    vibrateScript = gameObject().GetComponent<VibrateDynamicScript>();
    SetAnimations("Idle");
    ReducePlayerEnergy(0);  // the bar shows the day's starting energy from the first frame
}

void PlayerScript::Update() {
    // The tap comes before the walk, so a path chosen now can be followed in the same tick.
    GetMovePoint();
    MovePlayer();
    // Follows MovePlayer because an arrival clears `wayPoints` and may start an action, and both
    // decide whether idle applies.
    ResetPlayerFromMovement();
    TillingTrackerFuc();
    SetEquippedIconSpriteSortingOrder();
    SetEquippedInventoryItemSprite();
}

}  // namespace furrow
