// The software renderer's pixels on tiny targets, where every value can be worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/Compositor.hpp"

namespace furrow {
namespace {

constexpr uint32_t kRed = 0xFF0000FFu, kClear = 0, kHalfBlue = 0x0000FF80u;  // 0xRRGGBBAA

Bitmap Picture(int w, int h, std::vector<uint32_t> pixels) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.pixels = std::move(pixels);
    return b;
}

class CompositorTest : public ::testing::Test {
protected:
    // A 4 × 2 screen and no world.
    uint32_t Pixel(int x, int y) const { return out[size_t(y) * 4 + size_t(x)] & 0xFFFFFFu; }
    void Render() {
        list.screenWidth = 4;
        list.screenHeight = 2;
        out.assign(8, 0);
        compositor.Render(list, {out.data(), 4, 4, 2});
    }
    DrawList list;
    Compositor compositor;
    std::vector<uint32_t> out;
};

TEST_F(CompositorTest, BackgroundFillsAScreenWithoutWorld) {
    list.background = {0, 1, 0, 1};
    Render();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[size_t(i)], 0xFF00FF00u);
}

TEST_F(CompositorTest, OpaqueClearAndHalfPixels) {
    list.background = {0, 0, 0, 1};
    const Bitmap b = Picture(3, 1, {kRed, kClear, kHalfBlue});
    list.screen.push_back(Quad::Rect({1, &b}, 0, 0, 3, 1, Color{}));
    Render();
    EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(1, 0), 0x000000u) << "clear leaves the background";
    EXPECT_NEAR(double(Pixel(2, 0) & 255), 128, 1) << "half blue over black";
    EXPECT_EQ(Pixel(3, 0), 0x000000u) << "outside the quad";
}

TEST_F(CompositorTest, ColourAndScaleAndMirror) {
    const Bitmap b = Picture(2, 1, {0xFFFFFFFFu, 0x000000FFu});
    Quad q = Quad::Rect({2, &b}, 0, 0, 4, 2, Color{0.5f, 1, 1, 1});
    std::swap(q.u0, q.u1);  // mirrored: black on the left, white on the right
    list.screen.push_back(q);
    Render();
    EXPECT_EQ(Pixel(0, 1), 0x000000u);
    EXPECT_EQ(Pixel(1, 0), 0x000000u);
    EXPECT_EQ(Pixel(2, 0), 0x80FFFFu) << "white times (0.5, 1, 1)";
    EXPECT_EQ(Pixel(3, 1), 0x80FFFFu);
}

TEST_F(CompositorTest, AddingStopsAtWhite) {
    list.background = {0.8f, 0.1f, 0, 1};
    const Bitmap b = Picture(1, 1, {0xFFFFFFFFu});
    Quad q = Quad::Rect({3, &b}, 0, 0, 2, 2, Color{0.5f, 0.5f, 0.5f, 1});
    q.blend = Blend::Add;
    list.screen.push_back(q);
    Render();
    const uint32_t p = Pixel(0, 0);
    EXPECT_EQ(p >> 16, 255u) << "0.8 + 0.5 stops at 1";
    EXPECT_NEAR(double((p >> 8) & 255), 153, 2) << "0.1 + 0.5";
    EXPECT_NEAR(double(p & 255), 128, 2);
}

TEST_F(CompositorTest, WorldIsTintedScaledAndLitAfterTheTint) {
    // A 2 × 1 world buffer shown at zoom 2 over the 4 × 2 screen.
    list.worldWidth = 2;
    list.worldHeight = 1;
    list.worldOnScreen = {0, 0, 4, 2};
    const Bitmap b = Picture(2, 1, {0xFFFFFFFFu, 0xFFFFFFFFu});
    list.world.push_back(Quad::Rect({4, &b}, 0, 0, 2, 1, Color{}));
    list.tint = {0.5f, 0.5f, 0.5f, 1};
    Quad glow = Quad::Rect({5, &b}, 1, 0, 2, 1, Color{0, 0, 1, 1});
    glow.blend = Blend::Add;
    list.lights.push_back(glow);
    Render();
    EXPECT_EQ(Pixel(0, 0), 0x808080u);
    EXPECT_EQ(Pixel(1, 1), 0x808080u) << "each art pixel covers 2 × 2 screen pixels";
    EXPECT_EQ(Pixel(2, 0), 0x8080FFu) << "the light is added after the tint";
    EXPECT_EQ(Pixel(3, 1), 0x8080FFu);
}

TEST_F(CompositorTest, RotatedQuadCoversItsDiamond) {
    // A 2 × 2 solid square turned 45° about the middle of a 4 × 2 screen... of a 4 × 4 target.
    list.screenWidth = 4;
    list.screenHeight = 4;
    Quad q = Quad::Rect({}, 0, 0, 0, 0, Color{1, 0, 0, 1});
    q.corners[0] = {2, 0};
    q.corners[1] = {4, 2};
    q.corners[2] = {2, 4};
    q.corners[3] = {0, 2};
    q.upright = false;
    list.screen.push_back(q);
    std::vector<uint32_t> big(16, 0);
    compositor.Render(list, {big.data(), 4, 4, 4});
    EXPECT_EQ(big[1 * 4 + 1] & 0xFFFFFFu, 0xFF0000u) << "inside";
    EXPECT_EQ(big[0] & 0xFFFFFFu, 0u) << "the corner stays empty";
}

TEST_F(CompositorTest, WorldNarrowerThanTheScreenRepeatsItsLastColumn) {
    // A 2 × 1 world at zoom 2, scrolled half an art pixel, stops one pixel short of the right edge.
    list.worldWidth = 2;
    list.worldHeight = 1;
    list.worldOnScreen = {-1, 0, 3, 2};
    list.background = {0, 1, 0, 1};
    Render();
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(x, 1), 0x00FF00u) << "column " << x;
}

TEST_F(CompositorTest, WorldWithNoRoomOnTheScreenLeavesTheBackground) {
    list.worldWidth = 2;
    list.worldHeight = 1;
    list.background = {0, 1, 0, 1};
    const float nan = std::nanf("");
    for (const Rect& onScreen :
         {Rect{1, 0, 1, 2}, Rect{0, 0, 4, 0}, Rect{3, 0, 1, 2}, Rect{nan, nan, nan, nan}}) {
        list.worldOnScreen = onScreen;
        Render();
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(x, 1), 0x00FF00u) << "column " << x;
    }
}

TEST_F(CompositorTest, QuadsScaledFarPastTheScreenStillCoverIt) {
    const Bitmap b = Picture(1, 1, {kRed});
    struct Case {
        const char* name;
        TextureRef texture;
        Blend blend;
        uint32_t expected;
    };
    const Case cases[] = {{"picture", {6, &b}, Blend::Alpha, 0xFF0000u},
                          {"plain colour", {}, Blend::Alpha, 0xFF0000u},
                          {"glow (too big to keep, so left out)", {7, &b}, Blend::Add, 0}};
    for (const Case& c : cases)
        for (float far : {1.5e9f, 3e9f, 1e30f, INFINITY}) {
            list.screen.clear();
            list.background = {0, 0, 0, 1};
            Quad q = Quad::Rect(c.texture, -far, -far, far, far, Color{1, 0, 0, 1});
            q.blend = c.blend;
            list.screen.push_back(q);
            Render();
            EXPECT_EQ(Pixel(3, 1), c.expected) << c.name << " reaching " << far;
        }
}

TEST_F(CompositorTest, RotatedQuadsFarPastTheScreenOrWithoutAPlaceDrawNothingWrong) {
    const Bitmap b = Picture(1, 1, {kRed});
    for (float far : {1e3f, 3e9f, 1e30f, NAN}) {
        list.screen.clear();
        Quad q = Quad::Rect({8, &b}, 0, 0, 0, 0, Color{});
        q.corners[0] = {0, -far};
        q.corners[1] = {far, 0};
        q.corners[2] = {0, far};
        q.corners[3] = {-far, 0};
        q.upright = false;
        list.screen.push_back(q);
        Render();
        const uint32_t p = Pixel(1, 1);
        EXPECT_TRUE(p == 0xFF0000u || p == 0) << far;
    }
}

}  // namespace
}  // namespace furrow
