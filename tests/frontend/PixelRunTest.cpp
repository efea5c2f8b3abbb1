// Every art pixel the same size on the screen at any zoom, and steady while the camera moves: a
// black-and-white checker sprite is drawn headless by each renderer and the runs of its art pixels are
// measured in the frame, across and down, as a player would see them.
//
// A run's length counts a mixed pixel on an edge by how white (or black) it is, so an art pixel shown
// 2.5 pixels wide measures 2.5 whether it comes out as 2 pure pixels and one half-mixed one or not.
// Nearest-pixel scaling would measure 2 and 3 in turn, and swap them as the camera moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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

// Lengths of the runs of white and of black along a line of grey levels (0 black .. 1 white), the
// first and last of each left out (the sprite's border meets the background there).
struct Runs {
    std::vector<double> white, black;

    static Runs Measure(const std::vector<double>& line) {
        Runs r;
        for (const bool white : {true, false}) {
            std::vector<double>& out = white ? r.white : r.black;
            double length = 0;
            for (const double level : line) {
                const double part = white ? level : 1 - level;
                if (part > 0.01) {
                    length += part;
                } else if (length > 0) {
                    out.push_back(length);
                    length = 0;
                }
            }
            if (out.size() >= 2) out.erase(out.begin());
            if (!out.empty()) out.pop_back();
        }
        return r;
    }
};

double Grey(const Bitmap& frame, int x, int y) {
    const uint32_t p = frame.At(x, y);
    return double((p >> 24) + ((p >> 16) & 255) + ((p >> 8) & 255)) / (3 * 255.0);
}

class PixelRunTest : public ::testing::TestWithParam<Renderer> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Bitmap checker;
        checker.name = "checker";
        checker.width = checker.height = kCheckerSide;
        checker.pixels.resize(size_t(kCheckerSide) * kCheckerSide);
        for (int y = 0; y < kCheckerSide; ++y)
            for (int x = 0; x < kCheckerSide; ++x) checker.Set(x, y, (x + y) % 2 ? 0x000000FFu : 0xFFFFFFFFu);
        Sprite sprite;
        sprite.name = "checker";
        sprite.bitmap = &assets.bitmaps.Add(checker);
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

    // The runs along the purest row and column near the middle of the screen (a line along an edge
    // between art pixels is all grey).
    static std::vector<double> Lengths(const Bitmap& frame) {
        std::vector<double> all;
        for (const bool across : {true, false}) {
            const int length = across ? frame.width : frame.height,
                      middle = (across ? frame.height : frame.width) / 2;
            std::vector<double> best;
            double bestPurity = -1;
            for (int at = middle - 4; at <= middle + 4; ++at) {
                std::vector<double> line;
                double purity = 0;
                for (int i = 0; i < length; ++i) {
                    line.push_back(across ? Grey(frame, i, at) : Grey(frame, at, i));
                    purity += std::abs(line.back() - 0.5);
                }
                if (purity > bestPurity) bestPurity = purity, best = line;
            }
            const Runs r = Runs::Measure(best);
            all.insert(all.end(), r.white.begin(), r.white.end());
            all.insert(all.end(), r.black.begin(), r.black.end());
        }
        return all;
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
            double worst = zoom;
            for (const double length : lengths)
                if (std::abs(length - zoom) > std::abs(worst - zoom)) worst = length;
            EXPECT_NEAR(worst, zoom, Tolerance()) << "the run furthest from the zoom";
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
