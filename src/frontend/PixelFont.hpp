#pragma once
// The game's pixel font: the art's glyph sprites "font/<code point>", each the ink of one character
// on a line of kLineHeight pixels, set kSpacing pixels apart. Text is laid out in those art pixels
// and drawn at a whole scale, so every letter pixel is the same size on screen.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Label.hpp"

namespace furrow {

class PixelFont {
public:
    static constexpr int kLineHeight = 9;  // art pixels: 7 above the baseline, 2 below
    static constexpr int kLineGap = 1;     // between wrapped lines
    static constexpr int kSpacing = 1;     // between letters
    static constexpr char32_t kMissing = 0xFFFD;

    // The glyphs among the sprites; a font without any draws nothing.
    static PixelFont FromSprites(const AssetTable<Sprite>& sprites);

    struct Line {
        std::u32string text;
        int width = 0;  // art pixels
    };
    // The text's lines: broken at "\n", and between words where a line would grow wider than
    // `wrapWidth` art pixels (0 keeps each line whole). A word wider than the wrap stands alone.
    std::vector<Line> Layout(std::string_view utf8, int wrapWidth) const;
    // The glyph of a character, or of kMissing when the font has none for it.
    const Sprite* Glyph(char32_t c) const;
    int Advance(char32_t c) const;
    bool empty() const { return glyphs_.empty(); }

    // Code points of UTF-8 text; a byte that starts no valid character reads as kMissing.
    static std::u32string Decode(std::string_view utf8);

private:
    int Width(const std::u32string& text) const;
    std::unordered_map<char32_t, const Sprite*> glyphs_;
};

}  // namespace furrow
