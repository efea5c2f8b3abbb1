// Frame time of the window's drawing against the least a frame can cost.
//
// The stress scene at 1280×720: a 100×100-cell ground map under three mostly empty tile layers (water,
// cliffs and forest, filled as sparsely as the level's: 2 %, 4 % and 13 % of their cells, in pictures
// with clear corners), 1,000 sprites of 16-pixel art, four point lights, a night tint and a full HUD.
// It is drawn at the game's own zoom (2.5 screen pixels per art pixel at 720 rows: every art pixel is
// filtered to the same size) and at a whole zoom of 2. Each case times, interleaved in the same run
// and on the same renderer, one frame and one full-screen texture copy and present: the floor, since
// every pixel must be written at least once. Interleaving keeps a busy machine from loading one more
// than the other. "x_floor" is frame time / floor time.
//
// Goal: x_floor at most 4 on the software and the accelerated renderer, and the shipped level within
// 2 ms a frame with the software renderer on a 2-core machine (taskset -c 0,1).
//
// The software renderer draws in bands on as many threads as the cores it may use (at most four):
// pin the run (taskset -c 3,4) to measure a 2-core machine.
//
// Figures (release build, 15-core virtual machine shared with other builds at a load of 4-11, so
// ±15 %; three runs each), software renderer, off-screen:
//                              1 core            2 cores                 4 threads
//   stress at zoom 2.5         0.46 ms, 5.1x     0.29-0.34 ms, 3.3-3.8x  0.24-0.32 ms, 2.5-3.1x
//   stress at zoom 2           0.41 ms, 4.6x     0.27-0.32 ms, 3.0-3.6x  0.26 ms, 2.8x
//   shipped level, frame+step  0.46 ms           0.39 ms                 0.36 ms
//   ... narration up           1.2-1.3 ms        0.77-0.81 ms            0.61-0.63 ms
// Before the bands (one thread): 0.48-0.50 ms at zoom 2.5, 5.4-5.6x. See docs/performance-frontend.md.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "StressScene.hpp"
#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "frontend/Window.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "presentation/NarrationScript.hpp"

namespace furrow::Bench {
namespace {

using Renderer = WindowOptions::Renderer;
using Clock = std::chrono::steady_clock;

bool HaveDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// A window (or off-screen surface) and an engine showing one scene.
struct Rig {
    MemorySettingsStore settings;
    Assets assets;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
    std::string error;

    bool Open(Renderer renderer, bool headless) {
        WindowOptions options;
        options.headless = headless;
        options.renderer = renderer;
        options.width = kWidth;
        options.height = kHeight;
        options.sound = false;
        options.vsync = false;
        window = Window::Open(options, error);
        return window != nullptr;
    }
};

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Frames of the scene against floor frames, one of each in turn.
void Measure(benchmark::State& state, Rig& rig) {
    for (int i = 0; i < 10; ++i) {  // fills the caches
        rig.window->Draw(*rig.engine);
        rig.window->DrawCopyFrame();
    }
    double frames = 0, floors = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        rig.window->Draw(*rig.engine);
        const auto drawn = Clock::now();
        rig.window->DrawCopyFrame();
        frames += std::chrono::duration<double>(drawn - start).count();
        floors += Seconds(drawn);
    }
    const double frame = frames / double(state.iterations()), floor = floors / double(state.iterations());
    state.counters["fps"] = 1.0 / frame;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["x_floor"] = frame / floor;
    state.SetLabel(rig.window->RendererName());
}

void StressFrame(benchmark::State& state, Renderer renderer, bool headless, float zoom) {
    if (!headless && !HaveDisplay()) {
        state.SkipWithError("no display: run under xvfb-run for the windowed renderers");
        return;
    }
    Rig rig;
    if (!rig.Open(renderer, headless)) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    rig.engine = std::make_unique<Engine>(rig.settings, StressArt());
    rig.engine->scenes.Register("Stress", 0, [zoom](Scene& scene) { BuildStress(scene, zoom); });
    rig.engine->LoadNow("Stress");
    Measure(state, rig);
}

// The game's own level, simulated and drawn at 60 steps per second; `narration`: with the first
// morning's narration still up (a dimmed screen, the morning's screen and a card of text over it).
void ShippedLevel(benchmark::State& state, Renderer renderer, bool headless, bool narration) {
    if (!headless && !HaveDisplay()) {
        state.SkipWithError("no display: run under xvfb-run for the windowed renderers");
        return;
    }
    Rig rig;
    std::vector<std::string> problems;
    if (!GameContent::LoadAssets(rig.assets, problems) || !rig.Open(renderer, headless)) {
        state.SkipWithError(problems.empty() ? rig.error.c_str() : problems.front().c_str());
        return;
    }
    rig.engine = std::make_unique<Engine>(rig.settings, rig.assets);
    GameContent::RegisterScenes(*rig.engine);
    // The level itself, not the menu the game starts in.
    const std::string first = MainLevelScene::kName;
    if (!rig.engine->LoadNow(first)) {
        state.SkipWithError("the game has no level to load");
        return;
    }
    // A day as it plays: the first morning's narration is tapped away once a tap counts (after its
    // tapNextTime), and it and the morning's screen have faded before the frames are timed; or it
    // is left up.
    for (int i = 0; i < 180; ++i) rig.engine->Frame(1.0f / 60);
    if (!narration)
        for (NarrationScript* script : rig.engine->activeScene()->FindObjectsOfType<NarrationScript>())
            script->ButtonFunc();
    for (int i = 0; i < 300; ++i) rig.engine->Frame(1.0f / 60);
    const auto start = Clock::now();
    for (auto _ : state) {
        rig.engine->Frame(1.0f / 60);
        rig.engine->input.NextFrame();
        rig.window->Draw(*rig.engine);
    }
    const double frame = Seconds(start) / double(state.iterations());
    state.counters["fps"] = 1.0 / frame;
    state.counters["frame_ms"] = frame * 1e3;
    state.SetLabel(rig.window->RendererName() + " " + first);
}

BENCHMARK_CAPTURE(StressFrame, software_offscreen, Renderer::Software, true, 2.5f)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(StressFrame, software_offscreen_zoom2, Renderer::Software, true, 2.0f)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(StressFrame, sdl_software_offscreen, Renderer::SdlSoftware, true, 2.5f)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(StressFrame, software_window, Renderer::Software, false, 2.5f)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(StressFrame, accelerated_window, Renderer::Accelerated, false, 2.5f)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(ShippedLevel, software_offscreen, Renderer::Software, true, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(ShippedLevel, software_offscreen_narration, Renderer::Software, true, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(ShippedLevel, software_window, Renderer::Software, false, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace
}  // namespace furrow::Bench

BENCHMARK_MAIN();
