// Every art pixel the same size on the screen at any zoom, and steady while the camera moves: a
// black-and-white checker sprite is drawn headless by each renderer and the runs of its art pixels are
// measured in the frame, across and down, as a player would see them (frontend/PixelRuns.hpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/PixelRuns.hpp"
#include "frontend/Window.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {
namespace {

using Renderer = WindowOptions::Renderer;

constexpr int kScreenWidth = 320, kScreenHeight = 200;
constexpr int kCheckerSide = 48;  // art pixels, 3 world units at 16 per unit

class PixelRunTest : public ::testing::TestWithParam<Renderer> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Sprite sprite;
        sprite.name = "checker";
        sprite.bitmap = &assets.bitmaps.Add(CheckerBitmap("checker", kCheckerSide));
        sprite.width = sprite.height = kCheckerSide;
        assets.sprites.Add(sprite);

        WindowOptions options;
        options.headless = true;
        options.renderer = GetParam();
        options.width = kScreenWidth;
        options.height = kScreenHeight;
        std::string error;
        window = Window::Open(options, error);
        ASSERT_NE(window, nullptr) << error;
        engine = std::make_unique<Engine>(settings, assets);
        engine->scenes.Register("Checker", 0, [this](Scene& scene) {
            GameObject& board = scene.CreateObject("Checker");
            board.AddComponent<SpriteRenderer>().sprite = assets.sprites.Find("checker");
            GameObject& eye = scene.CreateObject("Main Camera");
            eye.tag = "MainCamera";
            eye.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
        });
        ASSERT_TRUE(engine->LoadNow("Checker"));
    }

    // The frame with the camera at `center` showing `zoom` screen pixels per art pixel.
    Bitmap Draw(float zoom, Vector2 center) {
        GameObject* eye = engine->activeScene()->Find("Main Camera");
        eye->GetComponent<Camera>()->orthographicSize = float(kScreenHeight) / (2 * 16 * zoom);
        eye->SetPosition({center.x, center.y, -10});
        window->Draw(*engine);
        Bitmap frame;
        std::string error;
        EXPECT_TRUE(window->ReadFrame(frame, error)) << error;
        return frame;
    }

    // The runs of the checker, which covers the middle of the screen.
    static std::vector<double> Lengths(const Bitmap& frame) {
        return RunLengths(frame, {0, 0, frame.width, frame.height});
    }

    // How far the lengths may stray from the zoom: ours mixes each edge pixel by the area each art
    // pixel covers; SDL filters linearly from a buffer at the next whole scale, which is close.
    static double Tolerance() { return GetParam() == Renderer::Software ? 0.05 : 0.3; }

    MemorySettingsStore settings;
    Assets assets;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
};

TEST_P(PixelRunTest, EveryArtPixelIsTheZoomWideAtAnyZoomAndScroll) {
    for (const float zoom : {2.37f, 3.6f, 5.25f}) {
        // The camera slides across a few art pixels in steps that land between screen pixels.
        for (int step = 0; step < 12; ++step) {
            const Vector2 center{0.013f * float(step), -0.021f * float(step)};
            const std::vector<double> lengths = Lengths(Draw(zoom, center));
            SCOPED_TRACE(testing::Message()
                         << "zoom " << zoom << ", camera at " << center.x << ", " << center.y);
            ASSERT_GE(lengths.size(), 40u) << "the checker is on the screen";
            EXPECT_NEAR(WorstRun(lengths, zoom), zoom, Tolerance()) << "the run furthest from the zoom";
        }
    }
}

TEST_P(PixelRunTest, AWholeZoomShowsPureRunsOfThatLength) {
    for (const float zoom : {2.0f, 3.0f}) {
        for (int step = 0; step < 6; ++step) {
            const Bitmap frame = Draw(zoom, {0.011f * float(step), 0.017f * float(step)});
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", step " << step);
            const std::vector<double> lengths = Lengths(frame);
            EXPECT_GE(lengths.size(), 40u);
            EXPECT_EQ(std::count(lengths.begin(), lengths.end(), double(zoom)),
                      std::ptrdiff_t(lengths.size()));
            // Nothing is mixed: every pixel of the checker is black or white.
            int mixed = 0;
            for (int x = 0; x < frame.width; ++x) {
                const double g = Grey(frame, x, frame.height / 2);
                mixed += g > 0 && g < 1;
            }
            EXPECT_EQ(mixed, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PixelRunTest,
                         ::testing::Values(Renderer::Software, Renderer::SdlSoftware),
                         [](const ::testing::TestParamInfo<Renderer>& p) {
                             return p.param == Renderer::Software ? "Ours" : "SdlRenderer";
                         });

}  // namespace
}  // namespace furrow
