#pragma once
// The level manager's companion that owns the stored settings: it restores the saved world while the
// level is created and writes it back at the day's end, always driven by the level manager's fixed
// orders. Each saved kind has its own record codec beside this class; the operations only put the
// records in order. The calendar and the player's records live in LMSSavePlayerRecords.cpp, the placed
// world objects in LMSSaveWorldObjects.cpp, the farm trees and the quarry in LMSSaveTreesAndRocks.cpp.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;
class LMSItems;
class PlayerScript;
class SettingsStore;

class LMSSave : public ComponentOf<LMSSave> {
public:
    static constexpr std::string_view kClassName = "LMSSave";

    Ref<LevelManagerScript> lms;
    int minFarmTrees = 0;  // also the tree count below which saplings may sprout
    int maxFarmTrees = 0;
    Ref<GameObject> treeLocationParent;  // it and its active descendants are the tree places
    Ref<GameObject> treeTemplate;
    int minQuarryRocks = 0;
    int maxQuarryRocks = 0;
    std::vector<Ref<GameObject>> normalRocks;  // four templates, from most to least frequent
    std::vector<Ref<GameObject>> hardRocks;    // four templates, from most to least frequent
    Ref<GameObject> quarryLocationParent;      // it and its active descendants are the rock places
    Ref<GameObject> storageBoxTemplate;
    Ref<GameObject> torchTemplate;
    Ref<GameObject> tilledGroundTemplate;
    Ref<GameObject> cauldronTemplate;
    Ref<GameObject> brewingBarrelTemplate;
    Ref<LMSItems> lmsItems;
    std::vector<Ref<GameObject>> fishTraps;  // the pier's traps, in the order their statuses are saved

    void Fields(FieldVisitor& v) override;

    // The calendar and the player's records. Loads set or get the scene's values from the store; the
    // three savers of single values are named Set, for setting the stored value.
    // Restores day, total day count, year and season.
    void SetDayTimeAndYear();
    void SaveDayTimeAndYear();
    void GetPlayerTotalGold();
    void SetPlayerTotalGold();
    // True when the day that ended last was spent outside the house.
    bool GetPlayerPenalty() const;
    void SetPlayerPenalty();
    // The journal of item kinds sold so far.
    void GetSoldItems();
    void SetSoldItems();
    // Rebuilds the inventory slots and then shows the matching bag picture.
    void GetPlayerInventory();
    void SavePlayerInventory();

    // The placed world objects: re-created from their records on load, written back at the day end.
    void SetStorageBoxes();
    void SaveStorageBoxes();
    void SetTorch();
    void SaveTorch();
    void SetTilledGround();
    void SaveTilledGround();
    void SetCropObjects();
    // A crop watered today gains its day of growth here, as it is written.
    void SaveCropObjects();
    void SetCraftingEquipment();
    void SaveCraftingObjects();
    // Only the traps' statuses are kept; a baited trap fills overnight as it is loaded.
    void GetFishTraps();
    void SaveFishTraps();

    // The farm trees and the quarry.
    // A new game scatters trees; later days load the saved ones and may sprout saplings.
    void SetFarmTrees();
    void SaveFarmTrees();
    // Fills the quarry afresh; rocks are never saved.
    void SetQuarryRocks();
    // `count` attempts to place list[index] on a free place; an occupied place costs the attempt.
    void InstantiateQuarryRocks(const std::vector<Ref<GameObject>>& list, int index, float count,
                                const std::vector<Vector3>& places);
    // True when a tagged object not in `ignorableTags` is at the position: the place is taken.
    bool CheckForEmptySpace(Vector3 position, const std::vector<std::string>& ignorableTags) const;

private:
    // The companions this works with: `lms` and `lmsItems` when the scene sets them, else those beside
    // it on the level manager's object; the player by its tag. Each may be missing in a bare scene.
    LevelManagerScript* Manager() const;
    const LMSItems* Items() const;
    PlayerScript* Player() const;
    SettingsStore& Store() const;
    // True when a saved position lies on the level's walkable map (or there is no map to ask). An
    // object saved off the map is damage: out of reach, and its cell would stretch the maps out to it.
    bool OnTheMap(Vector2 position) const;
};

}  // namespace furrow
