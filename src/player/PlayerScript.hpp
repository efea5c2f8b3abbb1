#pragma once
// The player character: its walk, its inventory, its gold and energy, and every action it performs.
// The fields are in the order the designer sets them. Each concern has its own source file: the walk
// and the point queries in PlayerMovement.cpp, the equipped item, inventory list and energy in
// PlayerEquipment.cpp, the tap decision and the arrival in PlayerTapDecision.cpp, the farming actions
// in PlayerFarming.cpp, the placing, cutting and picking actions in PlayerPlacing.cpp.
#include <optional>
#include <string>
#include <vector>

#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Image.hpp"
#include "platform/Ref.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tile.hpp"
#include "platform/Tilemap.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {

class LevelManagerScript;
class VibrateDynamicScript;

class PlayerScript : public ComponentOf<PlayerScript> {
public:
    static constexpr std::string_view kClassName = "PlayerScript";
    // The equipped index that means nothing is equipped (and the answer "no slot is free").
    static constexpr int kNothingEquipped = 5000;

    Ref<GameObject> endPosObject;  // the move target marker
    Ref<GameObject> endPos;        // its position is the move target
    Ref<GameObject> startPos;      // its position starts every path
    const Tile* nonWalkableTile = nullptr;
    Ref<Tilemap> tileMap;  // the walkable map: a tile means the player may not enter the cell
    Ref<Tilemap> nonFarmableTileMap;
    std::optional<std::vector<Vector3>> wayPoints;  // none while the player is not moving
    std::vector<std::string> animList;
    Ref<Animator> anim;
    float speed = 1.0f;  // world units per second
    Ref<SpriteRenderer> movementCursor;
    Ref<SpriteRenderer> movementArrow;
    bool canRegisterMovementInput = false;
    Ref<GameObject> tilledGroundTemplate;
    Ref<GameObject> tillingMarkerTemplate;
    Ref<GameObject> wateringEffectTemplate;
    std::vector<Ref<GameObject>> groundMarkersList;
    Ref<SpriteRenderer> equippedIcon;
    const Sprite* transParentSprite = nullptr;
    int inventorySize = 12;
    int currentEquipedItem = kNothingEquipped;
    std::vector<Ref<GameObject>> inventoryList;  // an empty slot holds nothing
    Ref<GameObject> torchObject;
    Ref<GameObject> storageBoxObject;
    Ref<GameObject> cauldronObject;
    Ref<GameObject> brewingBarrelObject;
    Ref<GameObject> inventoryInstantiatePosition;
    Ref<GameObject> instantiatedObjectMessage;  // the "+N" pickup cloud
    bool isCollidingWithObstacle = false;
    int numberOfCollidingObjects = 0;
    Ref<VibrateDynamicScript> vibrateScript;  // the player's own shake effect, taken on creation
    Ref<LevelManagerScript> lms;
    int playerTotalGold = 0;
    bool shouldPlaceSleepPenalty = false;
    bool playerIsOnFarm = false;
    bool playerIsInHouse = false;
    float playerMaxEnergy = 0;
    float playerCurrentEnergy = 0;
    Ref<Image> energyBar;
    float axeEnergyCost = 0;
    float hoeEnergyCost = 0;
    float pickEnergyCost = 0;
    float wateringEnergyCost = 0;
    float energyPotionPts = 0;
    Ref<GameObject> sellingCrateObj;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Start() override;
    void Update() override;

    // The tap handling; runs every tick.
    void GetMovePoint();
    // Walking along `wayPoints`, then the arrival; runs every tick.
    void MovePlayer();
    // Back to idle when neither walking nor acting.
    void ResetPlayerFromMovement();
    // Finds a path that stops next to the target cell, by blocking that cell for the search.
    void SetEndPosWithOffsetOfOneTile(bool shouldSetTileToNullAfterAction);
    void SetFacingDirection(Vector3 wayPt);
    // Sets the animator boolean `activeAnim` and clears the others of `animList`.
    void SetAnimations(const std::string& activeAnim);
    void FreezeAnimation();
    void UnFreezeAnimation();

    // True when a collider at the point belongs to an object whose tag is not ignored: the spot is taken.
    bool CheckForEmptySpace(Vector3 pos, const std::vector<std::string>& ignorableTags) const;
    bool CheckForSpecificObject(Vector3 pos, const std::string& itemToSeach) const;
    // The object of the first collider at the point with that tag, or null.
    GameObject* CheckAndGetInteractableObject(Vector3 pos, const std::string& itemToSeach) const;

    // The equipped item, the inventory list and energy. The three names answer "null" when nothing is
    // equipped.
    std::string Name_EquippedItem() const;
    std::string Type_EquippedItem() const;
    std::string JournalName_EquippedItem() const;
    // The picture of the equipped item above the player; every tick.
    void SetEquippedInventoryItemSprite();
    // Puts that picture behind a tree top the player stands behind; every tick.
    void SetEquippedIconSpriteSortingOrder();
    // Uses up one unit of the equipped item; a slot used up is emptied but stays selected.
    void DecrementInventoryConsumables();
    // The first empty slot, or kNothingEquipped when every slot is taken.
    int GetEmptyInventorySlot() const;
    // A hidden copy of the item template with count 0, for the caller to put into a slot.
    GameObject* InstantiateInventory(const GameObject& itemTemplate);
    // The rising "+N" cloud of a pickup, N being the units of it that joined the inventory.
    void CreatePickUpCloud(const GameObject& pickUpItem, int unitsJoined);
    // Spends energy (never below 0) and refreshes the bar; 0 only refreshes it.
    void ReducePlayerEnergy(float reductionVariable);
    void CallLowEnergyMessage();

    // The farming actions, started on arrival: tilling, sowing or fertilizing, watering, harvesting.
    void PerformTillingAction(const std::string& name, const std::string& type);
    void PerformPlantingAction(const std::string& name, const std::string& type);
    void PerformWateringAction(const std::string& name, const std::string& type);
    void PerformHarvestingAction();
    // Impact events of the action animations, called from the player's animation data.
    void CutHoeTillFunc();
    void SowFunc();
    void WaterFunc();
    void HarvestFunc();
    // With a hoe or watering can equipped, copies `pItem` onto its tool area for the facing direction.
    void SetGroundMarkers(const GameObject* pItem, const std::string& toolName,
                          std::vector<Ref<GameObject>>* addToList);
    // Copies `placableItem` onto the cells of the area that suit the equipped tool, adding each copy
    // to `addToList` when one is given.
    void SetTilledGround(const GameObject* placableItem, const std::vector<Vector3>& tilledGroundPos,
                         std::vector<Ref<GameObject>>* addToList);
    // Ends a tool's charge once the shake is over; every tick.
    void TillingTrackerFuc();

    // The placing, cutting and picking actions, started on arrival.
    void PerformTorchAction(const std::string& name, const std::string& type);
    void PerformStorageBxAction(const std::string& name, const std::string& type);
    void PerformCraftingEquipmentAction(const std::string& name, const std::string& type);
    // Places a trap or baits one.
    void PerformFishTrapAction(const std::string& name, const std::string& type);
    void PerformCuttingAction(const std::string& name, const std::string& type);
    // A pick hit, or opening a storage box that is not empty instead of picking it up.
    void PerformPickAction(const std::string& name, const std::string& type);
    // Opens the storage box at the marker; it reads neither argument.
    void PerformOpenStorageBxAction(const std::string& name, const std::string& type);
    // Impact events of the axe and the pick, called from CutHoeTillFunc.
    void AxeFunc();
    void PickFunc();

private:
    void HandleTap();
    Vector3 TappedCellCentre() const;
    // The tap decision: chooses how to approach the tapped cell and sets `wayPoints`.
    void DecideTap();
    std::optional<std::vector<Vector3>> FindPathToTarget() const;
    // The arrival steps, on the tick that reaches the last waypoint.
    void Arrive();
    void ShowMarker(bool shown);
};

}  // namespace furrow
