// The software renderer's pixels on tiny targets, where every value can be worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/Compositor.hpp"

namespace furrow {
namespace {

// Builds draw lists of quads by hand, renders them into a small pixel array and compares the
// colours that come out. The fixture's tests fill `list`, call Render and read `out`; the list and
// the compositor live through a whole test, so a test that renders several cases has to reset what
// it changed between them. Pictures hold their pixels as 0xRRGGBBAA, while the target comes out as
// 0xAARRGGBB. The last test has no values worked by hand: it takes the frame of one thread as the
// reference for the frames of several.
constexpr uint32_t kRed = 0xFF0000FFu, kClear = 0, kHalfBlue = 0x0000FF80u;  // 0xRRGGBBAA

// The pixels run row by row, and the caller passes w * h of them. Quads refer to the bitmap by
// pointer, so it has to outlive the render.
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
    // Clears the target on every call, so no pixel of an earlier render in the same test can pass
    // for a new one. The target's row length and its width are both 4, hence the two fours.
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
    // The whole word is compared here, without Pixel's mask: the target's alpha byte must be 0xFF
    // too.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[size_t(i)], 0xFF00FF00u);
}

TEST_F(CompositorTest, OpaqueClearAndHalfPixels) {
    list.background = {0, 0, 0, 1};
    // One art pixel for each of the first three columns; the fourth column has no quad over it.
    // Half blue has alpha 0x80, 128 of 255, so over black its blue comes out near 128.
    const Bitmap b = Picture(3, 1, {kRed, kClear, kHalfBlue});
    list.screen.push_back(Quad::Rect({1, &b}, 0, 0, 3, 1, Color{}));
    Render();
    EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(1, 0), 0x000000u) << "clear leaves the background";
    EXPECT_NEAR(double(Pixel(2, 0) & 255), 128, 1) << "half blue over black";
    EXPECT_EQ(Pixel(3, 0), 0x000000u) << "outside the quad";
}

// A translucent colour over the screen (a dimming) blends pixels two at a time and an odd one alone:
// every pixel comes out the same, as worked by hand.
TEST_F(CompositorTest, ATranslucentColourBlendsEveryPixelAlike) {
    struct Case {
        Color background, over;
        uint32_t expected;
    };
    // Alpha 0.5 is 128 of 255, taken as 129 of 256: black over white keeps 127/256 of 255 (126),
    // red over black gives 129/256 of 255 (128).
    const Case cases[] = {{{1, 1, 1, 1}, {0, 0, 0, 0.5f}, 0x7E7E7Eu},
                          {{0, 0, 0, 1}, {1, 0, 0, 0.5f}, 0x800000u}};
    for (const Case& c : cases) {
        // The list outlives the case: without this the second case would be drawn over the first
        // one's rectangle.
        list.screen.clear();
        list.background = c.background;
        list.screen.push_back(Quad::Rect({}, 0, 0, 3, 2, c.over));  // three of the four columns
        Render();
        // Three columns make one pair and one odd pixel in each row, so both ways of blending are
        // compared with the same value.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(out[size_t(y) * 4 + size_t(x)], 0xFF000000u | c.expected) << x << "," << y;
        EXPECT_EQ(Pixel(3, 0), c.background.r == 1 ? 0xFFFFFFu : 0u) << "outside the rectangle";
    }
}

TEST_F(CompositorTest, ColourAndScaleAndMirror) {
    // Two art pixels over four columns: each covers two. Unmirrored, white would be on the left.
    const Bitmap b = Picture(2, 1, {0xFFFFFFFFu, 0x000000FFu});
    Quad q = Quad::Rect({2, &b}, 0, 0, 4, 2, Color{0.5f, 1, 1, 1});
    std::swap(q.u0, q.u1);  // mirrored: black on the left, white on the right
    list.screen.push_back(q);
    Render();
    EXPECT_EQ(Pixel(0, 1), 0x000000u);
    EXPECT_EQ(Pixel(1, 0), 0x000000u);
    // The tint multiplies each channel: 0.5 * 255 is 127.5, rounded to 128 (0x80), while green and
    // blue stay at 255. Black stays black under any tint.
    EXPECT_EQ(Pixel(2, 0), 0x80FFFFu) << "white times (0.5, 1, 1)";
    EXPECT_EQ(Pixel(3, 1), 0x80FFFFu);
}

// In 255ths red is 204 + 128 = 332, which must be held at 255; kept as it is, it would not fit the
// channel's 8 bits. Green is about 26 + 128 and blue 0 + 128, both within range.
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
    // The edges of the world on the screen, as left, top, right, bottom: 2 art pixels over 4
    // columns make the zoom 2.
    list.worldOnScreen = {0, 0, 4, 2};
    const Bitmap b = Picture(2, 1, {0xFFFFFFFFu, 0xFFFFFFFFu});
    list.world.push_back(Quad::Rect({4, &b}, 0, 0, 2, 1, Color{}));
    list.tint = {0.5f, 0.5f, 0.5f, 1};
    // Lights are placed in art pixels of the world, not in screen pixels: 1 to 2 here is columns 2
    // and 3 on the screen.
    Quad glow = Quad::Rect({5, &b}, 1, 0, 2, 1, Color{0, 0, 1, 1});
    glow.blend = Blend::Add;
    list.lights.push_back(glow);
    Render();
    EXPECT_EQ(Pixel(0, 0), 0x808080u);
    EXPECT_EQ(Pixel(1, 1), 0x808080u) << "each art pixel covers 2 × 2 screen pixels";
    // White tinted by half is 0x80 in each channel, then the blue light lifts blue to 255. Added
    // before the tint, the light would be lost: blue would already be full at 255 and the tint
    // would bring it down to 0x80.
    EXPECT_EQ(Pixel(2, 0), 0x8080FFu) << "the light is added after the tint";
    EXPECT_EQ(Pixel(3, 1), 0x8080FFu);
}

TEST_F(CompositorTest, RotatedQuadCoversItsDiamond) {
    // A 2 × 2 solid square turned 45° about the middle of a 4 × 2 screen... of a 4 × 4 target.
    list.screenWidth = 4;
    list.screenHeight = 4;
    // The rectangle is only a start: the corners are replaced below, going round from the top one,
    // and `upright` is cleared because the sides no longer run along the rows and columns.
    Quad q = Quad::Rect({}, 0, 0, 0, 0, Color{1, 0, 0, 1});
    q.corners[0] = {2, 0};
    q.corners[1] = {4, 2};
    q.corners[2] = {2, 4};
    q.corners[3] = {0, 2};
    q.upright = false;
    list.screen.push_back(q);
    std::vector<uint32_t> big(16, 0);
    // Render() would set the screen back to 4 × 2, so this test calls the compositor itself with a
    // target of 4 × 4.
    compositor.Render(list, {big.data(), 4, 4, 4});
    // The diamond holds the points whose distances from (2, 2) across and down add up to at most
    // 2. The middle of pixel (1, 1) gives 0.5 + 0.5 = 1, inside; that of pixel (0, 0) gives 1.5 +
    // 1.5 = 3, outside.
    EXPECT_EQ(big[1 * 4 + 1] & 0xFFFFFFu, 0xFF0000u) << "inside";
    EXPECT_EQ(big[0] & 0xFFFFFFu, 0u) << "the corner stays empty";
}

TEST_F(CompositorTest, WorldNarrowerThanTheScreenRepeatsItsLastColumn) {
    // A 2 × 1 world at zoom 2, scrolled half an art pixel, stops one pixel short of the right edge.
    list.worldWidth = 2;
    list.worldHeight = 1;
    // From -1, two art pixels of 2 screen pixels each end at 3, so column 3 lies beyond the world.
    // The world has no quads, so it shows the background colour.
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
    // In turn: no width, no height, a right edge left of the left one, and no numbers at all. NaN
    // needs its own case because every ordered comparison with it is false, so a test such as
    // "width <= 0" does not catch it.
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
    // 1.5e9 still fits a 32-bit int but the quad's width, 3e9, does not; 3e9 does not fit even as
    // an edge, and 1e30 is too big for 64 bits as well. Converting a float to an int type that
    // cannot hold it is undefined in C++, so sizes must be cut to the screen before they become
    // whole numbers.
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
    // The diamond is centred on the screen's top-left corner. At 1e3 it surely holds pixel (1, 1);
    // NaN gives it no place at all.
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
        // Either the quad covers the pixel in full or it is left out; any other colour would mean
        // a wrong blend or a wrong art pixel.
        EXPECT_TRUE(p == 0xFF0000u || p == 0) << far;
    }
}

// A frame is drawn in bands of rows on several threads; the bands must meet without a seam. A busy
// scene (sprites over band edges, clear and half-clear pixels, rotated and plain quads, a glow, a
// HUD) is drawn by one thread and by several, at zooms that mix edge pixels both ways, a whole zoom
// and one below 1, into rows with and without padding after them.
TEST(CompositorBandsTest, AnyNumberOfThreadsDrawsTheSamePixels) {
    std::vector<uint32_t> art(32 * 16);
    for (size_t i = 0; i < art.size(); ++i) {
        const uint32_t x = uint32_t(i % 32), y = uint32_t(i / 32), h = x * 7 + y * 13;
        // The left 16 columns are opaque. In the right half the diagonals where (x + y) % 5 is 0
        // are clear and those where it is 1 are half clear: (16, 4) is clear, (16, 0) has alpha
        // 0x80.
        const uint32_t alpha = x >= 16 && (x + y) % 5 == 0 ? 0 : (x >= 16 && (x + y) % 5 == 1 ? 0x80 : 0xFF);
        art[i] = (h * 37 % 256) << 24 | (h * 11 % 256) << 16 | (h * 5 % 256) << 8 | alpha;
    }
    const Bitmap atlas = Picture(32, 16, art);
    DrawList list;
    list.background = {0.1f, 0.2f, 0.3f, 1};
    list.worldWidth = 61;
    list.worldHeight = 37;
    list.tint = {0.8f, 0.7f, 0.9f, 1};
    list.world.push_back(Quad::Rect({1, &atlas}, 0, 0, 40, 30, Color{}).Source(0, 0, 16, 16));
    for (int i = 0; i < 60; ++i) {
        // x runs from -3 to 54 and y from -3 to 36, so some of the 16 × 16 sprites hang over each
        // side of the 61 × 37 world and have to be cut there.
        const float x = float(i * 17 % 58) - 3, y = float(i * 29 % 40) - 3;
        list.world.push_back(Quad::Rect({1, &atlas}, x, y, x + 16, y + 16, Color{}).Source(16, 0, 32, 16));
    }
    Quad turned = Quad::Rect({1, &atlas}, 0, 0, 0, 0, Color{1, 1, 1, 0.6f}).Source(0, 0, 16, 16);
    turned.corners[0] = {30, 2};
    turned.corners[1] = {50, 18};
    turned.corners[2] = {34, 36};
    turned.corners[3] = {14, 20};
    turned.upright = false;
    list.world.push_back(turned);
    list.world.push_back(Quad::Rect({}, 5, 10, 55, 14, Color{0, 0, 0, 0.5f}));
    Quad glow = Quad::Rect({2, &atlas}, 20, 8, 44, 32, Color{1, 0.8f, 0.4f, 0.7f});
    glow.blend = Blend::Add;
    list.lights.push_back(glow);
    for (int i = 0; i < 12; ++i) {
        const float x = float(i * 23 % 130), y = float(i * 41 % 90);
        list.screen.push_back(
            Quad::Rect({1, &atlas}, x, y, x + 24, y + 9, Color{1, 1, 1, 0.9f}).Source(16, 3, 32, 12));
        list.screen.push_back(Quad::Rect({}, x + 3, y + 1, x + 30, y + 6, Color{0.2f, 0.9f, 0.1f, 0.4f}));
    }
    struct View {
        const char* name;
        // `pitch` is the length of a row in memory, in pixels; where it is larger than `width`,
        // the rest is padding.
        int width, height, pitch;
        Rect worldOnScreen;
    };
    // Each right and bottom edge is the left or top one plus the world's size times the zoom. The
    // last view has fewer rows than the four threads of the largest run.
    const View views[] = {
        {"zoom 2.37, scrolled", 143, 97, 143, {-1.6f, -2.3f, -1.6f + 61 * 2.37f, -2.3f + 37 * 2.37f}},
        {"whole zoom 3, padded rows", 150, 100, 157, {-2, -4, -2 + 61 * 3, -4 + 37 * 3}},
        {"zoom 0.8", 60, 40, 60, {0, 0, 61 * 0.8f, 37 * 0.8f}},
        {"three rows", 120, 3, 120, {0, -40, 61 * 2.5f, -40 + 37 * 2.5f}}};
    for (const View& v : views) {
        list.screenWidth = v.width;
        list.screenHeight = v.height;
        list.worldOnScreen = v.worldOnScreen;
        std::vector<uint32_t> alone(size_t(v.pitch) * size_t(v.height), 0);
        Compositor(1).Render(list, {alone.data(), v.pitch, v.width, v.height});
        for (int threads : {2, 3, 4}) {
            std::vector<uint32_t> banded(alone.size(), 0);
            Compositor compositor(threads);
            compositor.Render(list, {banded.data(), v.pitch, v.width, v.height});
            // Only the pixels left by this second frame are compared, so what the compositor keeps
            // from one frame to the next must not change them.
            compositor.Render(list, {banded.data(), v.pitch, v.width, v.height});  // and again, warm
            size_t differing = 0, first = 0;
            for (int y = 0; y < v.height; ++y)
                for (int x = 0; x < v.width; ++x) {
                    // Steps by the pitch but stops at the width, so padding is not compared. With
                    // a pitch of 157, pixel (2, 1) is index 159, and the message turns it back:
                    // 159 % 157 = 2, 159 / 157 = 1.
                    const size_t i = size_t(y) * size_t(v.pitch) + size_t(x);
                    if (banded[i] != alone[i] && differing++ == 0) first = i;
                }
            EXPECT_EQ(differing, 0u) << v.name << " on " << threads << " threads, first at ("
                                     << first % size_t(v.pitch) << ", " << first / size_t(v.pitch) << ")";
        }
    }
}

}  // namespace
}  // namespace furrow
