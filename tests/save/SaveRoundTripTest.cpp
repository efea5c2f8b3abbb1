// Save, load, save again: on random worlds of every saved kind the second save writes the very records
// of the first. Only what the night itself changes differs: the calendar moves on a day, the trees may
// sprout and the sleep penalty is asked of the store, not loaded into the player.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "SavedLevelFixture.hpp"
#include "items/WCcharge.hpp"
#include "objects/CropScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/SettingsGroup.hpp"

namespace furrow::testing {
namespace {

constexpr int kWorlds = 6;
// SaveAll takes these keys out of its result, so they never count as a difference between the two
// saves. TotalDayCount is checked separately in the test.
const char* const kNightsOwn[] = {"CurrentDay",   "TotalDayCount", "CurrentYear",
                                  "WeatherIndex", "FarmTrees",     "PlacePlayerPenalty"};

// All random choices draw from one generator, so a seed fixes the whole world as long as the order
// of the draws stays the same. Adding a draw in the middle changes what follows it.
class SaveRoundTripTest : public SavedLevelFixture {
protected:
    // Both ends are included, and low must not be above high, or the distribution's behaviour is
    // undefined.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance() { return Int(0, 1) == 1; }
    // Anywhere on the map, not only cell centres: every float must come back exactly.
    Vector2 Somewhere() {
        // The braces fix the order of the two draws, x before y, which a function call's arguments
        // would not.
        return {std::uniform_real_distribution<float>(0, 80)(random),
                std::uniform_real_distribution<float>(0, 60)(random)};
    }
    // Gathers the filled entries of all the item lists and picks one with equal chance. At least
    // one must exist, or the index range would run from 0 to -1. What it returns is the listed
    // item itself, so AnyStack makes a new object from it before changing anything.
    const GameObject& AnyItem() {
        std::vector<const GameObject*> all;
        for (const auto* list : {&items->tools, &items->seeds, &items->crops, &items->ores, &items->fruits,
                                 &items->fishes, &items->miscellaneous})
            for (const Ref<GameObject>& t : *list)
                if (t) all.push_back(t.Get());
        return *all[size_t(Int(0, int(all.size()) - 1))];
    }
    GameObject& AnyStack() {
        GameObject& stack = *player->InstantiateInventory(AnyItem());
        auto& item = *stack.GetComponent<InventoryItemDescription>();
        // The lower limit of 1 keeps the range valid even for an item whose maximum is 0.
        item.itemCount = Int(1, std::max(1, item.maxItemCount));
        if (auto* can = stack.GetComponent<WCcharge>())
            can->currentCharges = Int(0, std::min(25, can->maxCharges));
        return stack;
    }

    void MakeARandomWorld() {
        // The size is 10, 20, 30 or 40, and the list is given the same length so that the two
        // agree when the inventory is saved.
        const int size = 10 * Int(1, 4);
        player->inventorySize = size;
        player->inventoryList.assign(size_t(size), {});
        for (Ref<GameObject>& slot : player->inventoryList)
            if (Chance()) slot = &AnyStack();
        player->playerTotalGold = Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        lms->soldItems = Chance() ? "" : "Tomato;Corn;Fish";
        // The count is drawn once, before the loop, and is at least 1, so the record of this kind
        // cannot be empty.
        for (int i = Int(1, 30); i > 0; --i)
            Place("TilledGround", Somewhere()).GetComponent<TilledGroundScript>()->isFertilized = Chance();
        for (int i = Int(1, 30); i > 0; --i) {
            const Ref<GameObject>& kind =
                items->plantedCrops[size_t(Int(0, int(items->plantedCrops.size()) - 1))];
            auto& crop = *Place(kind->name, Somewhere()).GetComponent<CropScript>();
            crop.cropPlantDay = Int(-1000, 1000);
            crop.cropGrowthDay = Int(0, 60);
            crop.lastDayWatered = Int(-1000, 1000);
            crop.killCrop = Chance();
            crop.lastDayPicked = Int(-1000, 1000);
            crop.isWatered = Chance();
        }
        for (int i = Int(1, 8); i > 0; --i) Place("PlacedTorch", Somewhere());
        for (int i = Int(1, 4); i > 0; --i) {
            auto& box = *Place("PlacedStorageBox", Somewhere()).GetComponent<StorageBoxInventory>();
            for (Ref<GameObject>& slot : box.storageBoxList) slot = Chance() ? &AnyStack() : nullptr;
        }
        for (int i = Int(1, 4); i > 0; --i) {
            auto& piece = *Place(Chance() ? "PlacedCauldron" : "PlacedBrewingBarrel", Somewhere())
                               .GetComponent<CraftingObjectScript>();
            const int inputs = int(piece.inputNames.size());
            // An occupied piece needs an index among its inputs, because loading drops work on an
            // input it does not have. An idle one is given zeros, so dropped work cannot make the
            // second save differ. The test for inputs also keeps Int(0, inputs - 1) from an empty
            // range.
            piece.isOccupied = inputs > 0 && Chance();
            piece.indexOfItemBeingCrafted = piece.isOccupied ? Int(0, inputs - 1) : 0;
            piece.craftingMinuteCounter = piece.isOccupied ? Int(0, 500) : 0;
        }
        // The statuses a night leaves as they are; a baited trap's filling has its own test.
        const char* const steady[] = {"Empty", "Placed", "Full1", "Full2", "Full3"};
        for (const Ref<GameObject>& trap : save->fishTraps)
            trap->GetComponent<FishTrapScript>()->currentStatus = steady[Int(0, 4)];
    }

    // Every saver in the day end's order, in one group, and the records they wrote.
    std::map<std::string, std::string> SaveAll() {
        {
            // The inner block ends the group before the store is read below.
            const SettingsGroup group(store);
            LMSSave& saver = *save;
            // The steps come from the level manager's own sequence, so this follows the order in
            // use and does not repeat it here.
            for (const LevelManagerScript::DaySaver step : LevelManagerScript::SaveSequence())
                (saver.*step)();
        }
        std::map<std::string, std::string> records;
        // Whole numbers are turned into text so that both sorts of record fit in one map and
        // compare alike.
        for (const SettingsStore::Entry& e : store.All())
            records[e.key] = e.isInt ? std::to_string(e.number) : e.text;
        for (const char* key : kNightsOwn) records.erase(key);
        return records;
    }

    std::mt19937 random;
};

TEST_F(SaveRoundTripTest, SavingWhatWasLoadedWritesTheSameRecords) {
    // Stops after the first world that fails, and the seed in the message is enough to make that
    // world again.
    for (unsigned seed = 1; seed <= kWorlds && !HasFailure(); ++seed) {
        random.seed(seed);
        // Clears the last world's records, so this load starts from an empty store.
        store.DeleteAll();
        Load();
        MakeARandomWorld();
        const std::map<std::string, std::string> first = SaveAll();
        // Two empty records would compare equal and prove nothing, so each kind must first have
        // written something. A missing key makes at throw and so fails the test too.
        for (const char* kind :
             {"PlayerInventory", "TilledGroundInScene", "CropObjectsInScene", "TorchesInScene",
              "StorageBoxesInScene", "CraftingEquipmentInScene", "FishTraps"})
            EXPECT_FALSE(first.at(kind).empty()) << kind << " of world " << seed;
        // Read before the second load and save, which move the calendar on and overwrite it.
        const int day = store.GetInt("TotalDayCount");
        Load();
        EXPECT_EQ(SaveAll(), first) << "world " << seed;
        EXPECT_EQ(store.GetInt("TotalDayCount"), day + 1) << "world " << seed;
    }
}

}  // namespace
}  // namespace furrow::testing
