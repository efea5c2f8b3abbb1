// Where the camera's view lands in the world buffer, for cameras a broken level file may describe.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/WorldView.hpp"

namespace furrow {
namespace {

TEST(WorldViewTest, ShowsTheCamerasHeightInArtPixels) {
    const WorldView v = WorldView::For({0, 0}, 9, 1280, 720);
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
        EXPECT_LE(bounds.xMin, bounds.xMax);
        if (std::isfinite(c.center.x) && std::fabs(c.center.x) < 1e6f) {
            EXPECT_LE(v.onScreen.xMin, 0);
            EXPECT_GE(v.onScreen.xMax, float(c.width));
            EXPECT_GE(v.onScreen.yMax, float(c.height));
        }
    }
}

}  // namespace
}  // namespace furrow
