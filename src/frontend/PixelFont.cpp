/*
 * Builds a font out of named sprites and breaks UTF-8 text into measured lines. Layout decodes the
 * whole text first, so breaking and measuring work on characters and not bytes. Widths come from
 * Advance, which asks Glyph, so a character without its own picture is measured by the one drawn
 * in its place.
 */
#include "frontend/PixelFont.hpp"

#include <charconv>

namespace furrow {

namespace {

constexpr std::string_view kPrefix = "font/";

// The length of the UTF-8 sequence a lead byte starts, and the bits it carries; 0 for no lead byte.
int SequenceLength(unsigned char lead, char32_t& bits) {
    // A continuation byte (0x80 to 0xBF) matches none of these tests and gives 0, as does 0xF8 and
    // above.
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

}  // namespace

PixelFont PixelFont::FromSprites(const AssetTable<Sprite>& sprites) {
    PixelFont font;
    for (const auto& [name, sprite] : sprites.All()) {
        if (!name.starts_with(kPrefix)) continue;
        unsigned long code = 0;
        const char* first = name.data() + kPrefix.size();
        const char* last = name.data() + name.size();
        const auto [end, error] = std::from_chars(first, last, code);
        // The rest of the name must be one decimal number: "font/65" becomes the glyph of "A",
        // while "font/65b" stops before the end and is skipped.
        if (error == std::errc() && end == last && code <= 0x10FFFF)
            font.glyphs_[char32_t(code)] = sprite.get();
    }
    return font;
}

std::u32string PixelFont::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const int n = SequenceLength(static_cast<unsigned char>(utf8[i]), c);
        // A sequence cut off by the end of the text counts as broken, which also keeps the loop
        // below from reading past it.
        bool whole = n > 0 && i + size_t(n) <= utf8.size();
        for (int k = 1; whole && k < n; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + size_t(k)]);
            whole = (next & 0xC0) == 0x80;
            // Each further byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(whole ? c : kMissing);
        // After a broken sequence only its first byte is skipped, so a good character right behind
        // it is still read.
        i += whole ? size_t(n) : 1;
    }
    return out;
}

const Sprite* PixelFont::Glyph(char32_t c) const {
    if (const auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    const auto missing = glyphs_.find(kMissing);
    return missing == glyphs_.end() ? nullptr : missing->second;
}

int PixelFont::Advance(char32_t c) const {
    const Sprite* g = Glyph(c);
    return g ? g->width + kSpacing : 0;
}

int PixelFont::Width(const std::u32string& text) const {
    int w = 0;
    for (const char32_t c : text) w += Advance(c);
    // The gap after the last letter is not part of the line: two letters 5 wide measure 6 + 6 - 1
    // = 11.
    return text.empty() ? 0 : w - kSpacing;
}

std::vector<PixelFont::Line> PixelFont::Layout(std::string_view utf8, int wrapWidth) const {
    std::vector<Line> lines;
    const std::u32string text = Decode(utf8);
    size_t start = 0;
    // With `<=`, an empty text still gives one empty line, and so does a "\n" at the very end.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string paragraph = text.substr(start, end - start);
        Line line;
        bool fresh = true;  // no word on the line yet
        size_t word = 0;
        while (word <= paragraph.size()) {
            const size_t space = std::min(paragraph.find(U' ', word), paragraph.size());
            const std::u32string next = paragraph.substr(word, space - word);
            std::u32string joined = fresh ? next : line.text + U' ' + next;
            // Empty words come from repeated spaces and never cause a break. At a break the space
            // between the two words is dropped.
            if (wrapWidth > 0 && !fresh && !next.empty() && Width(joined) > wrapWidth) {
                lines.push_back({line.text, Width(line.text)});
                joined = next;
            }
            line.text = std::move(joined);
            fresh = false;
            word = space + 1;
        }
        lines.push_back({line.text, Width(line.text)});
        start = end + 1;
    }
    return lines;
}

}  // namespace furrow
