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
// Figures (release build, 15-core virtual machine shared with other builds at a load of 25-35, so
// ±15 %; three runs each), software renderer, off-screen:
//                              before (nearest scaling)        after (every art pixel the same size)
//   stress at zoom 2.5         0.52 ms, floor 0.089, 5.8x      0.50-0.57 ms, floor 0.089-0.105, 5.5-5.6x
//   stress at zoom 2           0.56 ms, floor 0.098, 5.7x      0.44-0.50 ms, floor 0.092-0.096, 4.8-5.2x
//   shipped level, frame+step  0.27-0.71 ms                    0.27-0.29 ms (2 cores, taskset -c 0,1: 0.27;
//                                                              in a window under Xvfb on 2 cores: 0.49)
// The goal of 4x is not met: the scaling pass (about a third of the frame) and the per-sprite work
// remain; see docs/performance-frontend.md.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "content/PixelArtLoader.hpp"
#include "frontend/Window.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/Slider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow::Bench {
namespace {

using Renderer = WindowOptions::Renderer;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMapCells = 100;
constexpr int kSprites = 1000;
// The camera's orthographic size (half the view's height in world units) for a zoom in screen pixels
// per art pixel (16 art pixels per cell).
constexpr float SizeForZoom(float zoom) {
    return float(kHeight) / (2.0f * 16 * zoom);
}

// One atlas of 16×16 pictures: eight tiles and eight sprites, as an art file of the game would be.
Assets MakeArt() {
    Assets art;
    Bitmap atlas;
    atlas.name = "stress";
    atlas.width = 128;
    atlas.height = 32;
    atlas.pixels.resize(size_t(atlas.width) * size_t(atlas.height));
    for (int y = 0; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x) {
            const int picture = x / 16, px = x % 16, py = y % 16;
            const uint32_t hue = uint32_t(picture * 37 + (y / 16) * 90);
            uint32_t p =
                (0x40u + hue % 160) << 24 | (0x90u - hue % 80) << 16 | (0x30u + (px ^ py) * 4) << 8 | 0xFF;
            // The sprites (second row) are round, with clear corners, like most game art.
            if (y >= 16 && (px - 7.5f) * (px - 7.5f) + (py - 7.5f) * (py - 7.5f) > 60) p = 0;
            atlas.Set(x, y, p);
        }
    const Bitmap& bitmap = art.bitmaps.Add(atlas);
    for (int i = 0; i < 16; ++i) {
        Sprite s;
        s.name = "stress/" + std::to_string(i);
        s.bitmap = &bitmap;
        s.x = (i % 8) * 16;
        s.y = (i / 8) * 16;
        s.width = s.height = 16;
        const Sprite& stored = art.sprites.Add(s);
        art.tiles.Add(Tile{s.name, &stored, {}});
    }
    PixelArtLoader::LoadFile(GameContent::AssetRoot() + "/art/font.pxa", art);  // the HUD's letters
    return art;
}

const Assets& Art() {
    static const Assets art = MakeArt();
    return art;
}

GameObject& Control(Scene& scene, GameObject& parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject& o = scene.CreateObject("Control", &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

void AddLabel(GameObject& o, const std::string& text, float size) {
    auto& l = o.AddComponent<Label>();
    l.text = text;
    l.fontSize = size;
}

// The level's HUD: clock, day, gold, energy bar, an eight-slot inventory with counts, buttons, a slider.
void AddHud(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    AddLabel(Control(scene, canvas, {0, 0}, {140, 36}, {240, 48}), "Day 12  Monsoon", 28);
    AddLabel(Control(scene, canvas, {0.5f, 0}, {0, 36}, {200, 48}), "18:35", 36);
    AddLabel(Control(scene, canvas, {1, 0}, {-140, 36}, {240, 48}), "12,450 gold", 28);
    GameObject& bar = Control(scene, canvas, {0, 0}, {170, 90}, {300, 28});
    bar.AddComponent<Image>().color = {0.1f, 0.08f, 0.06f, 0.8f};
    auto& fill = Control(scene, bar, {0.5f, 0.5f}, {}, {292, 20}).AddComponent<Image>();
    fill.color = {0.9f, 0.7f, 0.2f, 1};
    fill.fillMethod = Image::Fill::Horizontal;
    fill.fillAmount = 0.7f;
    for (int i = 0; i < 8; ++i) {
        GameObject& slot = Control(scene, canvas, {0.5f, 1}, {float(i - 4) * 72 + 36, -52}, {64, 64});
        slot.AddComponent<Image>().color = {0.2f, 0.15f, 0.1f, 0.85f};
        Control(scene, slot, {0.5f, 0.5f}, {}, {48, 48}).AddComponent<Image>().sprite =
            Art().sprites.Find("stress/" + std::to_string(8 + i));
        AddLabel(Control(scene, slot, {1, 1}, {-14, -12}, {40, 24}), std::to_string(i * 7 + 3), 20);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& b = Control(scene, canvas, {1, 1}, {-70, -60 - 84.0f * float(i)}, {110, 72});
        b.AddComponent<Image>().color = {0.85f, 0.72f, 0.5f, 1};
        b.AddComponent<Button>();
        AddLabel(Control(scene, b, {0.5f, 0.5f}, {}, {110, 72}),
                 i == 0   ? "Menu"
                 : i == 1 ? "Bag"
                          : "Zoom",
                 24);
    }
    Control(scene, canvas, {0, 1}, {190, -40}, {300, 24}).AddComponent<Slider>().value = 0.4f;
}

// A layer over the ground with a picture in one cell of every `every`, as the level's water, cliff and
// forest layers are mostly empty.
void AddSparseLayer(Scene& scene, const char* name, int order, int every, int picture) {
    const Assets& art = Art();
    GameObject& layer = scene.CreateObject(name);
    auto& map = layer.AddComponent<Tilemap>();
    map.origin = {-kMapCells / 2.0f, -kMapCells / 2.0f, 0};
    map.sortingOrder = order;
    for (int y = 0; y < kMapCells; ++y)
        for (int x = 0; x < kMapCells; ++x)
            if ((x * 7 + y * 13) % every == 0)
                map.SetTile({x, y, 0}, art.tiles.Find("stress/" + std::to_string(picture)));
}

void BuildStress(Scene& scene, float zoom) {
    const Assets& art = Art();
    GameObject& ground = scene.CreateObject("Ground");
    auto& map = ground.AddComponent<Tilemap>();
    map.origin = {-kMapCells / 2.0f, -kMapCells / 2.0f, 0};
    for (int y = 0; y < kMapCells; ++y)
        for (int x = 0; x < kMapCells; ++x)
            map.SetTile({x, y, 0}, art.tiles.Find("stress/" + std::to_string((x * 3 + y * 5) % 8)));
    AddSparseLayer(scene, "Water", 1, 50, 8);
    AddSparseLayer(scene, "Mountains", 2, 25, 9);
    AddSparseLayer(scene, "Forest", 3, 8, 10);
    // 1,000 sprites spread over the view (40 × 22.5 cells at zoom 2), in three layers.
    const char* layers[] = {"Objects", "Player", "Effects"};
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = scene.CreateObject("Sprite");
        o.SetLocalPosition(
            {float((i * 37) % 390) / 10.0f - 19.5f, float((i * 53) % 215) / 10.0f - 10.75f, 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = art.sprites.Find("stress/" + std::to_string(8 + i % 8));
        r.sortingLayer = layers[i % 3];
        r.sortingOrder = i % 5;
    }
    GameObject& global = scene.CreateObject("Night");
    auto& night = global.AddComponent<Light2D>();
    night.lightType = Light2D::Kind::Global;
    night.color = {0.35f, 0.4f, 0.65f, 1};
    for (int i = 0; i < 4; ++i) {
        GameObject& o = scene.CreateObject("Torch");
        o.SetLocalPosition({float(i) * 9 - 13.5f, float(i % 2) * 8 - 4, 0});
        auto& l = o.AddComponent<Light2D>();
        l.color = {1, 0.75f, 0.4f, 1};
        l.intensity = 0.6f;
        l.pointLightOuterRadius = 3;
    }
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>().orthographicSize = SizeForZoom(zoom);
    AddHud(scene);
}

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
    rig.engine = std::make_unique<Engine>(rig.settings, Art());
    rig.engine->scenes.Register("Stress", 0, [zoom](Scene& scene) { BuildStress(scene, zoom); });
    rig.engine->LoadNow("Stress");
    Measure(state, rig);
}

// The game's own level, simulated and drawn at 60 steps per second.
void ShippedLevel(benchmark::State& state, Renderer renderer, bool headless) {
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
    for (int i = 0; i < 30; ++i) rig.engine->Frame(1.0f / 60);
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
BENCHMARK_CAPTURE(ShippedLevel, software_offscreen, Renderer::Software, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(ShippedLevel, software_window, Renderer::Software, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace
}  // namespace furrow::Bench

BENCHMARK_MAIN();
