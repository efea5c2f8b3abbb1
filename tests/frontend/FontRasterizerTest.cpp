// Text pictures from the system font, and the font sizes kept open for them.
#include <gtest/gtest.h>

#include "frontend/FontRasterizer.hpp"

namespace furrow {
namespace {

TEST(FontRasterizerTest, SizesNoLongerUsedAreClosed) {
    std::string error;
    const std::unique_ptr<FontRasterizer> font = FontRasterizer::Open(error);
    if (!font) GTEST_SKIP() << error;
    TextRequest request;
    request.text = "Furrow";
    TextureRef texture;
    // A window dragged through many heights asks for the label at many sizes, one after another.
    for (int size = 10; size < 60; ++size) {
        request.pixelSize = size;
        EXPECT_NE(font->Render(request, texture), nullptr) << size;
        font->EndFrame();
    }
    request.pixelSize = 24;
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_NE(font->Render(request, texture), nullptr);
        font->EndFrame();
    }
    EXPECT_LE(font->openSizes(), 1u) << "sizes no label asks for any more are closed";
}

}  // namespace
}  // namespace furrow
