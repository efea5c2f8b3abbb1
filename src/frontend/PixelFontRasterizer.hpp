#pragma once
// Text pictures in the game's pixel font, kept while they are in use. A text's size picks the whole
// scale whose line comes nearest to it; a rim is one art pixel of dark around the letters.
#include <map>
#include <string>

#include "frontend/PixelFont.hpp"
#include "frontend/TextRasterizer.hpp"

namespace furrow {

class PixelFontRasterizer final : public TextRasterizer {
public:
    // Takes the glyphs from the art the frame is drawn from; new art forgets the pictures made so far.
    void Use(const Assets& assets);

    const Bitmap* Render(const TextRequest& request, TextureRef& texture) override;
    void EndFrame() override;

    // The scale a text of that many screen pixels is drawn at.
    static int ScaleFor(int pixelSize);
    size_t pictureCount() const { return entries_.size(); }

private:
    struct Entry {
        Bitmap bitmap;
        uint64_t key = 0;
        uint64_t lastUsed = 0;
    };
    Bitmap Draw(const TextRequest& request) const;

    const Assets* assets_ = nullptr;
    PixelFont font_;
    std::map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace furrow
