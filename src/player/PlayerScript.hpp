#pragma once
// The player character: its walk, its inventory, its gold and energy. The fields are in the order the
// designer sets them; the walk lives in PlayerMovement.cpp.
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

private:
    void HandleTap();
    Vector3 TappedCellCentre() const;
    // Chooses how to approach the tapped cell and sets `wayPoints`.
    void DecideTap();
    std::optional<std::vector<Vector3>> FindPathToTarget() const;
    void Arrive();
    void ShowMarker(bool shown);
};

}  // namespace furrow
