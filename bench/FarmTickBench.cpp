// One simulation tick of the shipped level at the size of a grown farm: 2,000 crops on their tilled
// ground, 300 trees' worth of colliders (a solid trunk and a trigger crown each) and 200 pickups
// lying about, ten of them in a pile by the farmer, whose bag is full, so they wait with
// "Inventory Full". Then the same with four times of each on four times the area, in the same run.
//
// Goals: a tick at most 5 % of a 60 fps frame (0.83 ms), and four times the objects cost at most
// 4.4 times the tick. BM_FarmTickScaling times both sizes in bursts of frames in turn, and prints
// "tick_1x_ms", "tick_4x_ms", "ratio_4x" and "share_of_frame" (the 1x tick over 16.7 ms).
//
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GameAssets.hpp"
#include "content/GameContent.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemPickups.hpp"
#include "items/ItemStacks.hpp"
#include "items/LMSItems.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/PlayerScript.hpp"

namespace furrow::Bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCrops = 2000, kTrees = 300, kPickups = 200, kPile = 10;

GameObject& Placed(Scene& s, const std::string& name, Vector3 at) {
    GameObject& o = s.CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<SpriteRenderer>();
    return o;
}

// Tomato crops one to a cell in a block of 50×40 cells times `scale` in area, each on its tilled
// ground (every third of it watered), copied from the level's own templates; alive, in their season
// and half grown, so every tick picks a growth stage and asks for the ground.
void PlantCrops(Scene& s, int scale) {
    const GameObject* groundTemplate = s.FindTemplate("TilledGround");
    const GameObject* cropTemplate = s.FindTemplate("TomatoCrop");
    if (!groundTemplate || !cropTemplate) {
        std::fprintf(stderr, "bench: the level has no TilledGround or TomatoCrop template\n");
        return;
    }
    const auto& level = *s.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
    const int columns = 50 * (scale == 4 ? 2 : 1);
    for (int i = 0; i < kCrops * scale; ++i) {
        const Vector3 cell{2.5f + float(i % columns), 2.5f + float(i / columns), 0};
        s.Instantiate(*groundTemplate, cell).GetComponent<TilledGroundScript>()->isWatered = i % 3 == 0;
        auto& crop = *s.Instantiate(*cropTemplate, cell).GetComponent<CropScript>();
        crop.growWeather = level.weatherLMS;
        crop.cropPlantDay = crop.lastDayWatered = level.totalDayCount;
        crop.cropGrowthDay = 3;
    }
}

void PlantTrees(Scene& s, int scale, std::mt19937& rng, float width, float height) {
    std::uniform_real_distribution<float> x(0, width), y(0, height);
    for (int i = 0; i < kTrees * scale; ++i) {
        GameObject& tree = Placed(s, "Tree", {x(rng), y(rng), 0});
        tree.AddComponent<BoxCollider2D>();
        GameObject& crown = Placed(s, "Top", {0, 0, 0});
        crown.SetParent(&tree);
        crown.SetLocalPosition({0, 1.5f, 0});
        auto& trigger = crown.AddComponent<BoxCollider2D>();
        trigger.size = {2, 2};
        trigger.isTrigger = true;
    }
}

// The farmer's bag full of the kinds that lie about, and the pickups: a pile by the farmer, the rest
// scattered out of reach.
void DropPickups(Scene& s, int scale, std::mt19937& rng, float width, float height) {
    GameObject& farmer = *s.FindWithTag("Player");
    auto& player = *farmer.GetComponent<PlayerScript>();
    const auto& items = *s.FindWithTag("LevelManager")->GetComponent<LMSItems>();
    const std::vector<std::string> kinds{"Wood", "Stone", "Tomato", "Corn"};
    for (const std::string& kind : kinds) {
        const std::optional<size_t> slot = ItemStacks::FirstEmpty(player.inventoryList);
        if (!slot) break;
        GameObject& stack = *player.InstantiateInventory(*items.InventoryGetItem(kind));
        ItemStacks::PlaceNewStack(player.inventoryList, stack, 999);
    }
    std::uniform_real_distribution<float> x(0, width), y(0, height), nearby(-1.5f, 1.5f);
    const Vector3 at = farmer.Position();
    for (int i = 0; i < kPickups * scale; ++i) {
        const bool inPile = i < kPile * scale;
        const Vector3 spot = inPile ? at + Vector3{nearby(rng), nearby(rng), 0} : Vector3{x(rng), y(rng), 0};
        GameObject& pickup = s.Instantiate(*items.InventoryGetItem(kinds[size_t(i) % kinds.size()]), spot);
        pickup.GetComponent<InventoryItemDescription>()->itemCount = 1;
    }
}

void Populate(Scene& s, int scale) {
    const float side = scale == 4 ? 2.0f : 1.0f;
    const float width = 80 * side, height = 60 * side;  // the level's cells, or four times their area
    std::mt19937 rng(7);
    PlantCrops(s, scale);
    PlantTrees(s, scale, rng, width, height);
    DropPickups(s, scale, rng, width, height);
}

// The level with its farm at `scale` times the objects, started and run for a second.
struct Farm {
    MemorySettingsStore store;
    Engine engine{store, GameAssets()};
    explicit Farm(int scale) {
        GameContent::RegisterScenes(engine);
        engine.LoadNow("MainLevel");
        Populate(*engine.activeScene(), scale);
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Frame() {
        engine.Frame(kFrame);
        engine.input.NextFrame();
    }
    // Milliseconds of `frames` frames in a row.
    double TimedFrames(int frames) {
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) Frame();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    size_t Objects() const { return engine.activeScene()->objects().size(); }
    // Pickups still lying about, and those of them that wait for room (their trigger is off).
    size_t Lying() const { return engine.activeScene()->FindObjectsOfType<ItemPickups>().size(); }
    size_t Waiting() const {
        size_t waiting = 0;
        for (const ItemPickups* p : engine.activeScene()->FindObjectsOfType<ItemPickups>())
            if (const auto* trigger = p->gameObject().GetComponent<CircleCollider2D>();
                trigger && !trigger->enabled)
                ++waiting;
        return waiting;
    }
};

void BM_FarmTick(benchmark::State& state) {
    Farm farm(int(state.range(0)));
    for (auto _ : state) farm.Frame();
    state.counters["objects"] = double(farm.Objects());
    state.counters["pickups"] = double(farm.Lying());
    state.counters["waiting"] = double(farm.Waiting());
}
// 0 is the level as it ships, with none of the farm.
BENCHMARK(BM_FarmTick)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Both sizes in one run, a short burst of frames of each in turn, so a busy machine slows both alike
// while each still runs warm, as the one scene of a game does (frame by frame in turn, each size
// would mostly measure the other one evicting it from the caches).
void BM_FarmTickScaling(benchmark::State& state) {
    constexpr int kBurst = 30;
    Farm small(1), large(4);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        const double s = small.TimedFrames(kBurst);
        largeMs += large.TimedFrames(kBurst);
        smallMs += s;
        state.SetIterationTime(s / 1000.0);  // the time column is a burst of the small farm
    }
    const double n = double(state.iterations()) * kBurst;
    state.counters["tick_1x_ms"] = smallMs / n;
    state.counters["tick_4x_ms"] = largeMs / n;
    state.counters["ratio_4x"] = largeMs / smallMs;
    state.counters["share_of_frame"] = (smallMs / n) / (1000.0 / 60.0);
    state.counters["objects_1x"] = double(small.Objects());
    state.counters["objects_4x"] = double(large.Objects());
}
BENCHMARK(BM_FarmTickScaling)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow::Bench

BENCHMARK_MAIN();
