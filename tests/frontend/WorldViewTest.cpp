// Where the camera's view lands in the world buffer, for cameras a broken level file may describe.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/WorldView.hpp"

namespace furrow {
namespace {

TEST(WorldViewTest, ShowsTheCamerasHeightInArtPixels) {
    const WorldView v = WorldView::For({0, 0}, 9, 1280, 720);
    // Size 9 is half the view's height, so 18 units or 288 art pixels fill 720 rows at zoom 2.5.
    // The buffer has two rows more, 290 in all, which cover 725 screen pixels and leave room to
    // shift it without baring an edge.
    EXPECT_FLOAT_EQ(v.zoom, 720.0f / (18 * WorldView::kArtPixelsPerUnit));
    EXPECT_EQ(v.height, 18 * 16 + 2);
    EXPECT_LE(v.onScreen.xMin, 0);
    EXPECT_GE(v.onScreen.xMax, 1280);
}

TEST(WorldViewTest, AnyCameraGivesABufferThatCoversTheScreenAndFitsInMemory) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vector2 center;
        float orthographicSize;
        int width, height;
    };
    // Sizes of zero, below zero, NaN, huge and infinite, a screen without pixels, and centres far
    // out or NaN. Size 200 on 4000 x 180 is a valid camera, but its plain zoom of 180 / 6400 would
    // ask for a buffer more than 142,000 pixels wide.
    const Case cases[] = {
        {{0, 0}, 0, 1280, 720},     {{0, 0}, -5, 1280, 720},    {{0, 0}, nan, 1280, 720},
        {{0, 0}, 1e7f, 1280, 720},  {{0, 0}, 1e30f, 1280, 720}, {{0, 0}, inf, 1280, 720},
        {{0, 0}, 9, 0, 0},          {{0, 0}, 200, 4000, 180},   {{1e30f, -1e30f}, 9, 1280, 720},
        {{nan, nan}, 9, 1280, 720},
    };
    for (const Case& c : cases) {
        const WorldView v = WorldView::For(c.center, c.orthographicSize, c.width, c.height);
        SCOPED_TRACE(testing::Message() << "size " << c.orthographicSize << " at " << c.center.x << " on "
                                        << c.width << "x" << c.height);
        EXPECT_TRUE(std::isfinite(v.zoom) && v.zoom > 0);
        EXPECT_GT(v.width, 0);
        EXPECT_GT(v.height, 0);
        EXPECT_LE(v.width, WorldView::kMaxBufferSide);
        EXPECT_LE(v.height, WorldView::kMaxBufferSide);
        const Rect bounds = v.WorldBounds();
        // A comparison with NaN is false, so this also demands real bounds for the NaN centre.
        EXPECT_LE(bounds.xMin, bounds.xMax);
        // At 1e30 neighbouring floats lie far more than a screen apart, so an exact placement
        // can't be expected. For such centres only the zoom, the buffer size and the order of the
        // bounds are checked.
        if (std::isfinite(c.center.x) && std::fabs(c.center.x) < 1e6f) {
            EXPECT_LE(v.onScreen.xMin, 0);
            EXPECT_GE(v.onScreen.xMax, float(c.width));
            EXPECT_GE(v.onScreen.yMax, float(c.height));
        }
    }
}

TEST(WorldViewTest, AWholeZoomLandsOnWholeScreenPixels) {
    // 720 rows showing 11.25 units above and below: 2 screen pixels per art pixel, wherever it looks.
    for (const float x : {0.0f, 0.013f, 0.5f, 7.77f, -3.031f}) {
        const WorldView v = WorldView::For({x, x * 0.7f}, 11.25f, 1280, 720);
        SCOPED_TRACE(testing::Message() << "camera at " << x);
        // Compared exactly because 720 / 360 has no rounding error.
        EXPECT_EQ(v.zoom, 2.0f);
        EXPECT_EQ(v.onScreen.xMin, std::round(v.onScreen.xMin));
        EXPECT_EQ(v.onScreen.yMin, std::round(v.onScreen.yMin));
        EXPECT_LE(v.onScreen.xMin, 0);
        EXPECT_GE(v.onScreen.xMax, 1280);
        EXPECT_GE(v.onScreen.yMax, 720);
    }
    // Between whole zooms the buffer keeps its exact offset, so the view glides by fractions of a pixel.
    const WorldView between = WorldView::For({0.013f, 0}, 9, 1280, 720);
    EXPECT_FLOAT_EQ(between.zoom, 2.5f);
    EXPECT_NE(between.onScreen.xMin, std::round(between.onScreen.xMin));
}

TEST(WorldViewTest, LinearFilteringDrawsAtTheLeastWholeScaleAtOrAboveTheZoom) {
    struct Case {
        float zoom;
        int width, height, maxSide;
        int scale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A max side of 0 sets no limit. 2.0005 still counts as 2, but 2.01 goes up to 3. Zooms below
    // 1 and NaN give 1, and 5000 stops at 64. A scaled buffer must fit the largest texture: 4.44
    // asks for 5, but 290 x 5 and 290 x 4 exceed 1024, so 3 is used.
    const Case cases[] = {
        {2.37f, 542, 306, 0, 3},      {2.5f, 514, 290, 8192, 3},   {2.0f, 642, 362, 8192, 2},
        {2.0005f, 642, 362, 8192, 2}, {2.01f, 642, 362, 8192, 3},  {3.6f, 357, 202, 8192, 4},
        {1.0f, 1282, 722, 8192, 1},   {0.5f, 2562, 1442, 8192, 1}, {nan, 10, 10, 8192, 1},
        {4.44f, 164, 290, 1024, 3},   {5000, 3, 3, 8192, 64},      {2.5f, 8000, 10, 8192, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldView::WholeScaleFor(c.zoom, c.width, c.height, c.maxSide), c.scale)
            << "zoom " << c.zoom << ", buffer " << c.width << "x" << c.height << ", largest texture "
            << c.maxSide;
}

}  // namespace
}  // namespace furrow
