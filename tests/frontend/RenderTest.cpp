// The demonstration scene drawn headless, read back pixel by pixel at places we know.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/DemoScene.hpp"
#include "content/GameContent.hpp"
#include "content/PixelArtLoader.hpp"
#include "frontend/Window.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/ParticleEffect.hpp"
#include "platform/Scene.hpp"
#include "platform/UISystem.hpp"

namespace furrow {
namespace {

using Renderer = WindowOptions::Renderer;

struct Rgb {
    int r, g, b;
};

// Pixels are packed red, green, blue, alpha from the high byte down. Coordinates off the frame
// read the nearest edge pixel; the frame must not be empty, or the clamp's limits cross.
Rgb At(const Bitmap& frame, int x, int y) {
    const uint32_t p = frame.At(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)};
}

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128; values outside 0 to 1 are held at
// the ends.
int Channel(float v) {
    return int(std::lround(Clamp01(v) * 255));
}

void ExpectNear(Rgb got, Color want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, Channel(want.r), tolerance) << what;
    EXPECT_NEAR(got.g, Channel(want.g), tolerance) << what;
    EXPECT_NEAR(got.b, Channel(want.b), tolerance) << what;
}

class RenderTest : public ::testing::TestWithParam<Renderer> {
protected:
    // Draws and reads back one frame for each test to inspect. A failed ASSERT here keeps the test
    // body from running, so the bodies can use the window, engine and frame unchecked.
    void SetUp() override {
        // SDL reads the driver names when it starts up, so they are set before the window opens;
        // the dummy drivers need no display or sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WindowOptions options;
        options.headless = true;
        options.renderer = GetParam();
        std::string error;
        window = Window::Open(options, error);
        ASSERT_NE(window, nullptr) << error;
        PixelArtLoader::LoadFile(GameContent::AssetRoot() + "/art/font.pxa", assets);  // the labels' letters
        engine = std::make_unique<Engine>(settings, assets);
        engine->SetAudio(&window->Audio());
        DemoScene::Register(*engine);
        ASSERT_TRUE(engine->LoadNow(DemoScene::kName));
        // Rain would fall across the places we look at.
        for (auto* rain : engine->activeScene()->FindObjectsOfType<ParticleEffect>()) rain->StopAndClear();
        // The rain is stopped before these steps, so the picture at 0.05 seconds has no drops over
        // the probed places.
        for (int i = 0; i < 3; ++i) engine->Frame(1.0f / 60);
        window->Draw(*engine);
        ASSERT_TRUE(window->ReadFrame(frame, error)) << error;
    }

    // The camera turns the world point into screen pixels and the fraction is cut off, so a probe
    // belongs well inside a shape, not on its edge.
    Rgb World(Vector2 at) const {
        const Vector2 s = Camera::main(*engine->activeScene())->WorldToScreenPoint({at.x, at.y, 0});
        return At(frame, int(s.x), int(s.y));
    }

    MemorySettingsStore settings;
    Assets assets;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
    Bitmap frame;
};

TEST_P(RenderTest, FrameHasTheWindowSize) {
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
}

TEST_P(RenderTest, SpriteShowsItsColourUnderTheDuskLight) {
    // Light multiplies the sprite's colour channel by channel: a red of 0.8 under a light of 0.5
    // would show as 0.4, or 102 of 255.
    const Color want{DemoScene::kRed.r * DemoScene::kDusk.r, DemoScene::kRed.g * DemoScene::kDusk.g,
                     DemoScene::kRed.b * DemoScene::kDusk.b, 1};
    // The left half of the square: the blue circle in front covers part of its right side.
    ExpectNear(World({DemoScene::kRedSquare.x - 0.25f, DemoScene::kRedSquare.y + 0.1f}), want, 3,
               "red square");
}

TEST_P(RenderTest, WhiteSpriteTakesTheLightsTint) {
    ExpectNear(World(DemoScene::kWhiteSquare), DemoScene::kDusk, 3, "white square");
}

TEST_P(RenderTest, LaterOrderDrawsInFront) {
    // The blue circle (order 1) covers the red square (order 0) where they overlap; the green square
    // (order -1) is behind it.
    const Rgb front = World({DemoScene::kRedSquare.x + 0.5f, DemoScene::kRedSquare.y + 0.4f});
    // Comparing two channels of one pixel tells which shape is on top without fixing its exact
    // tinted colour.
    EXPECT_GT(front.b, front.r) << "blue circle in front";
    const Rgb back = World({DemoScene::kRedSquare.x - 0.2f, DemoScene::kRedSquare.y - 0.2f});
    EXPECT_GT(back.r, back.g) << "red square in front of the green one";
}

TEST_P(RenderTest, PointLightBrightensTheGround) {
    const Rgb lit = World({4, -3.2f});    // under the lamp
    const Rgb dark = World({-1, -6.5f});  // plain grass far from both lights
    // The margin of 90 is over three channels summed, about 30 levels each.
    EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 90);
}

TEST_P(RenderTest, TitleLabelIsDrawn) {
    const GameObject* title = engine->activeScene()->Find("Canvas/Title");
    ASSERT_NE(title, nullptr);
    const Rect r = UISystem::ScreenRect(*title, engine->screen);
    int letters = 0, rim = 0;
    for (int y = int(r.yMin); y < int(r.yMax); ++y)
        for (int x = int(r.xMin); x < int(r.xMax); ++x) {
            const Rgb p = At(frame, x, y);
            // Pixels of a middle tone, such as blended edges, fall in neither group. The font's
            // rim colour, 20, 14, 10, passes the dark limit.
            if (p.r > 235 && p.g > 235 && p.b > 235) ++letters;
            if (p.r < 40 && p.g < 40 && p.b < 40) ++rim;
        }
    EXPECT_GT(letters, 1500) << "white letters";
    EXPECT_GT(rim, 800) << "their dark rim";
}

TEST_P(RenderTest, BarIsFilledToItsAmount) {
    const GameObject* bar = engine->activeScene()->Find("Canvas/EnergyBack/EnergyFill");
    ASSERT_NE(bar, nullptr);
    const Rect r = UISystem::ScreenRect(*bar, engine->screen);
    const int y = int((r.yMin + r.yMax) / 2);
    // The probes sit 5% of the bar's width either side of the 60% mark, so a fill that is off by
    // more than that fails one of them.
    const Rgb filled = At(frame, int(r.xMin + (r.xMax - r.xMin) * 0.55f), y);
    const Rgb empty = At(frame, int(r.xMin + (r.xMax - r.xMin) * 0.65f), y);
    EXPECT_GT(filled.r, 200) << "inside the 60% fill";
    EXPECT_LT(empty.r, 60) << "past the fill";
}

TEST_P(RenderTest, PressedButtonIsDarker) {
    auto centre = [&](const char* path) {
        // Samples 12 pixels in from the left edge at mid-height, not the middle of the button. The
        // path must exist, as the result of Find is dereferenced.
        const Rect r = UISystem::ScreenRect(*engine->activeScene()->Find(path), engine->screen);
        return At(frame, int(r.xMin + 12), int((r.yMin + r.yMax) / 2));
    };
    const Rgb up = centre("Canvas/Button"), down = centre("Canvas/PressedButton");
    EXPECT_GT(up.r, down.r + 30);
}

TEST_P(RenderTest, ScreenshotIsAPng) {
    // One file per renderer: the two cases may run at the same time.
    const std::string name = "furrow-render-test-" + std::to_string(int(GetParam())) + ".png";
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::string error;
    ASSERT_TRUE(window->SaveScreenshot(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG's first byte is 0x89, outside ASCII, so the letters start at the second.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderTest, ::testing::Values(Renderer::Software, Renderer::SdlSoftware),
                         [](const ::testing::TestParamInfo<Renderer>& p) {
                             // Googletest wants these case names unique, so a third renderer needs
                             // its own branch.
                             return p.param == Renderer::Software ? "Ours" : "SdlRenderer";
                         });

// Counts quads in the drawn frame's list, not pixels. Unlike in RenderTest the rain is left
// running, and after a single step of 1/60 second more than 100 drops must already be there.
TEST(RenderTestRain, RainFallsOverTheView) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    MemorySettingsStore settings;
    Assets assets;
    WindowOptions options;
    options.headless = true;
    std::string error;
    auto window = Window::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    Engine engine(settings, assets);
    DemoScene::Register(engine);
    ASSERT_TRUE(engine.LoadNow(DemoScene::kName));
    engine.Frame(1.0f / 60);
    window->Draw(engine);
    size_t drops = 0;
    for (const Quad& q : window->lastFrame().world)
        drops += q.texture.bitmap && q.texture.bitmap->name == "fx/rain";
    EXPECT_GT(drops, 100u);
}

}  // namespace
}  // namespace furrow
