// The day transition of a grown farm: the day-end save (the backup of the day before, then every
// saver in one transaction, synced to the disk) and the reload of the level from that save, up to the
// new morning's first frame. The farm: 2,000 tomato crops on their tilled ground, a full bag of 40
// slots, 20 storage boxes full to the brim, 50 torches, the level's own trees and quarry.
//
// Goal: a transition at most 100 ms, durably saved (the store syncs every commit). BM_DayTransition
// times whole transitions and prints "save_ms" and "reload_ms", the two parts of one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameAssets.hpp"
#include "content/GameContent.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "items/StorageBoxInventory.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CropScript.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/DataDirectory.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SqliteSettingsStore.hpp"
#include "player/PlayerScript.hpp"

namespace furrow::Bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCrops = 2000, kBoxes = 20, kTorches = 50, kBagSlots = 40;

GameObject& Copy(Scene& s, const char* name, Vector3 at) {
    return s.Instantiate(*s.FindTemplate(name), at);
}

// A stack of the item, hidden, as the bag and the boxes hold them.
GameObject* Stack(Scene& s, const char* itemName, int count) {
    auto& player = *s.FindWithTag("Player")->GetComponent<PlayerScript>();
    const auto& items = *s.FindWithTag("LevelManager")->GetComponent<LMSItems>();
    GameObject* stack = player.InstantiateInventory(*items.InventoryGetItem(itemName));
    stack->GetComponent<InventoryItemDescription>()->itemCount = count;
    return stack;
}

void GrowTheFarm(Scene& s) {
    const auto& level = *s.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
    for (int i = 0; i < kCrops; ++i) {
        const Vector3 cell{2.5f + float(i % 50), 2.5f + float(i / 50), 0};
        Copy(s, "TilledGround", cell);
        auto& crop = *Copy(s, "TomatoCrop", cell).GetComponent<CropScript>();
        crop.cropPlantDay = crop.lastDayWatered = level.totalDayCount;
        crop.cropGrowthDay = 3;
        crop.isWatered = i % 3 == 0;
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto* box =
            Copy(s, "PlacedStorageBox", {55.5f, 2.5f + float(i), 0}).GetComponent<StorageBoxInventory>();
        if (!box) continue;
        for (Ref<GameObject>& slot : box->storageBoxList) slot = Stack(s, "Tomato", 99);
    }
    for (int i = 0; i < kTorches; ++i)
        Copy(s, "PlacedTorch", {57.5f + float(i % 10), 2.5f + float(i / 10), 0});
    auto& player = *s.FindWithTag("Player")->GetComponent<PlayerScript>();
    player.inventorySize = kBagSlots;
    player.inventoryList.assign(kBagSlots, {});
    for (Ref<GameObject>& slot : player.inventoryList) slot = Stack(s, "Potato", 50);
}

// The game on a save in a fresh directory on the disk the build lives on (not a memory file system),
// so every commit's sync is a real one.
struct SavedFarm {
    std::string directory;
    std::unique_ptr<SqliteSettingsStore> store;
    std::unique_ptr<Engine> engine;

    SavedFarm() {
        directory = std::string(FURROW_BENCH_SCRATCH) + "/bench-save-XXXXXX";
        if (!mkdtemp(directory.data())) std::fprintf(stderr, "bench: cannot make %s\n", directory.c_str());
        std::string error;
        store = SqliteSettingsStore::Open(DataDirectory::SettingsFile(directory), error);
        if (!store) std::fprintf(stderr, "bench: %s\n", error.c_str());
        engine = std::make_unique<Engine>(*store, GameAssets());
        GameContent::RegisterScenes(*engine);
        engine->LoadNow("MainLevel");
        GrowTheFarm(*engine->activeScene());
        engine->Frame(kFrame);
    }
    ~SavedFarm() {
        engine.reset();
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    // The day end from the moment the screen is dark: the save; then the frame that builds the next
    // morning and the frame that starts it.
    void Transition(double& saveMs, double& reloadMs) {
        auto& lms = *engine->activeScene()->FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
        lms.hasEndedDay = true;
        lms.SetSleepStatus();
        if (CanvasGroup* screen = lms.levelTransitionScreen.Get()) screen->alpha = 1;
        const auto start = Clock::now();
        lms.EndDaySequence();
        const auto saved = Clock::now();
        engine->Frame(kFrame);
        engine->Frame(kFrame);
        const auto morning = Clock::now();
        saveMs += std::chrono::duration<double, std::milli>(saved - start).count();
        reloadMs += std::chrono::duration<double, std::milli>(morning - saved).count();
    }
};

void BM_DayTransition(benchmark::State& state) {
    SavedFarm farm;
    double saveMs = 0, reloadMs = 0;
    farm.Transition(saveMs, reloadMs);  // the first night writes the farm and its first backup
    saveMs = reloadMs = 0;
    for (auto _ : state) farm.Transition(saveMs, reloadMs);
    const double n = double(state.iterations());
    state.counters["save_ms"] = saveMs / n;
    state.counters["reload_ms"] = reloadMs / n;
    state.counters["objects"] = double(farm.engine->activeScene()->objects().size());
}
BENCHMARK(BM_DayTransition)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace furrow::Bench

BENCHMARK_MAIN();
