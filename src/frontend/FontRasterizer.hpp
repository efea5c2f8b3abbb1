#pragma once
// Text pictures from a TrueType font through SDL_ttf, kept while they are in use. The font is a
// free one from the system (DejaVu Sans, Debian's fonts-dejavu-core), or the file named by
// FURROW_FONT.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/TextRasterizer.hpp"

namespace furrow {

class FontRasterizer final : public TextRasterizer {
public:
    // Null with a message naming the places looked at when no font can be opened.
    static std::unique_ptr<FontRasterizer> Open(std::string& error);
    ~FontRasterizer() override;
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    const Bitmap* Render(const TextRequest& request, TextureRef& texture) override;
    void EndFrame() override;

    // The font files looked for, in order.
    static std::vector<std::string> Candidates();
    const std::string& fontPath() const { return path_; }
    // How many sizes of the font are open now.
    size_t openSizes() const { return fonts_.size(); }

private:
    struct Fonts;
    struct Entry {
        Bitmap bitmap;
        uint64_t key = 0;
        uint64_t lastUsed = 0;
    };
    explicit FontRasterizer(std::string path);
    bool Draw(const TextRequest& request, Bitmap& out);
    Fonts& FontsFor(int pixelSize);

    std::string path_;
    std::map<int, std::unique_ptr<Fonts>> fonts_;
    std::map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace furrow
