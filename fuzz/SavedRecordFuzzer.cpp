// One saved record of the world (FURROW_SAVED_RECORD names which): the input is stored under its key
// and loaded into the game's own level by its LMSSave loader, as a morning does. Where loading and
// saving again must give back what they were given (every record but the farm trees, which sprout),
// the record the saver writes is loaded and saved once more and must come out the same.
//
// The inventory's input may start with a line holding the stored bag size ("20\n..."), which is then
// kept under "PlayerInventorySize" as an integer.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.hpp"
#include "content/MainLevelScene.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "save/InventoryRecord.hpp"
#include "save/LMSSave.hpp"

namespace {

using namespace furrow;

struct SavedKind {
    std::string_view key;
    std::vector<std::string_view> tags;  // of the objects its loader makes
    void (LMSSave::*load)();
    void (LMSSave::*save)();
    bool loadsAsSaved;
};

const SavedKind kKinds[] = {
    {"PlayerInventory", {}, &LMSSave::GetPlayerInventory, &LMSSave::SavePlayerInventory, true},
    {"StorageBoxesInScene", {"StorageBox"}, &LMSSave::SetStorageBoxes, &LMSSave::SaveStorageBoxes, true},
    {"TorchesInScene", {"Torch"}, &LMSSave::SetTorch, &LMSSave::SaveTorch, true},
    {"TilledGroundInScene", {"TilledGround"}, &LMSSave::SetTilledGround, &LMSSave::SaveTilledGround, true},
    {"CropObjectsInScene", {"CropObject"}, &LMSSave::SetCropObjects, &LMSSave::SaveCropObjects, true},
    {"CraftingEquipmentInScene",
     {"CraftingEquipment"},
     &LMSSave::SetCraftingEquipment,
     &LMSSave::SaveCraftingObjects,
     true},
    {"FishTraps", {}, &LMSSave::GetFishTraps, &LMSSave::SaveFishTraps, true},
    {"FarmTrees", {"Tree"}, &LMSSave::SetFarmTrees, &LMSSave::SaveFarmTrees, false},
};

const SavedKind& Kind() {
    for (const SavedKind& kind : kKinds)
        if (kind.key == FURROW_SAVED_RECORD) return kind;
    std::fprintf(stderr, "no saved record named %s\n", FURROW_SAVED_RECORD);
    std::abort();
}

// A stored size as the store would hold it: any text reads as some 32-bit integer.
int Whole(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

struct Level {
    MemorySettingsStore store;
    Engine engine{store, FuzzInput::GameAssets()};
    LMSSave* save = nullptr;

    Level() {
        MainLevelScene::Register(engine);
        engine.LoadNow(MainLevelScene::kName);
        GameObject* manager = engine.activeScene()->FindWithTag("LevelManager");
        save = manager->GetComponent<LMSSave>();
        // A later day than the first: the farm trees load from their record.
        manager->GetComponent<LevelManagerScript>()->totalDayCount = 2;
    }
    // Takes away what the last load made, so every input starts from the same level.
    void Clear(const SavedKind& kind) {
        Scene& scene = *engine.activeScene();
        for (std::string_view tag : kind.tags)
            for (GameObject* object : scene.FindGameObjectsWithTag(tag)) scene.Destroy(object);
        scene.FlushDestroys();
    }
    // Loads the record and answers what the saver writes back.
    std::string LoadAndSave(const SavedKind& kind, const std::string& record, const std::string* size) {
        Clear(kind);
        store.DeleteAll();
        store.SetString(std::string(kind.key), record);
        if (size) store.SetInt(std::string(InventoryRecord::kSizeKey), Whole(*size));
        (save->*kind.load)();
        (save->*kind.save)();
        return store.GetString(std::string(kind.key)) + "\n" +
               std::to_string(store.GetInt(std::string(InventoryRecord::kSizeKey), -1));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Level level;
    const SavedKind& kind = Kind();
    std::string record = FuzzInput::Text(data, size);
    std::string storedSize;
    const bool withSize = kind.key == InventoryRecord::kKey && record.find('\n') != std::string::npos;
    if (withSize) {
        storedSize = record.substr(0, record.find('\n'));
        record.erase(0, storedSize.size() + 1);
    }
    const std::string first = level.LoadAndSave(kind, record, withSize ? &storedSize : nullptr);
    if (kind.loadsAsSaved) {
        const std::string savedRecord = first.substr(0, first.rfind('\n'));
        const std::string savedSize = first.substr(first.rfind('\n') + 1);
        const std::string second = level.LoadAndSave(kind, savedRecord, kind.key == InventoryRecord::kKey ? &savedSize : nullptr);
        if (second != first) {
            std::fprintf(stderr, "saved again differently:\n%s\nthen\n%s\n", first.c_str(), second.c_str());
            std::abort();
        }
    }
    level.Clear(kind);
    return 0;
}
