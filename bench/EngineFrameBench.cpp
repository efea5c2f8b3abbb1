// Time of one simulated frame on a crowded level: thousands of placed objects with colliders (trees
// and their tops, rocks, tilled ground, boxes) and a few moving bodies that get trigger contacts.
//
// Goal: a frame of 3000 such objects and 20 bodies in well under a millisecond's share per body, so a
// full farm keeps the 60 Hz step far from its 16.7 ms budget.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow::Bench {
namespace {

void BuildCrowd(Scene& s, int objects, int bodies) {
    for (int i = 0; i < objects; ++i) {
        GameObject& o = s.CreateObject("Object" + std::to_string(i));
        o.SetLocalPosition({float(i % 100), float(i / 100), 0});
        o.AddComponent<SpriteRenderer>();
        o.AddComponent<BoxCollider2D>().isTrigger = i % 2 == 0;
        s.CreateObject("Top", &o).AddComponent<BoxCollider2D>().isTrigger = true;
    }
    for (int b = 0; b < bodies; ++b) {
        GameObject& body = s.CreateObject("Body" + std::to_string(b));
        body.SetLocalPosition({float(b * 3), 1, 0});
        body.AddComponent<Rigidbody2D>();
        body.AddComponent<BoxCollider2D>();
    }
}

void BM_CrowdedFrame(benchmark::State& state) {
    MemorySettingsStore store;
    Assets assets;
    Engine engine(store, assets);
    const int objects = int(state.range(0)), bodies = int(state.range(1));
    engine.scenes.Register("Crowd", 0, [&](Scene& s) { BuildCrowd(s, objects, bodies); });
    engine.LoadNow("Crowd");
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        engine.input.NextFrame();
    }
}
BENCHMARK(BM_CrowdedFrame)->Args({3000, 1})->Args({3000, 5})->Args({3000, 20})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow::Bench

BENCHMARK_MAIN();
