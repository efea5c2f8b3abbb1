// Text in the game's pixel font: decoding, wrapping, alignment, whole scales and the rim.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/GameContent.hpp"
#include "frontend/PixelFont.hpp"
#include "frontend/PixelFontRasterizer.hpp"

namespace furrow {
namespace {

// A font of three glyphs: "I" one pixel wide, "W" three, and the stand-in for what it lacks.
class PixelFontTest : public ::testing::Test {
protected:
    PixelFontTest() {
        ink.name = "ink";
        ink.width = 3;
        ink.height = PixelFont::kLineHeight;
        ink.pixels.assign(size_t(ink.width * ink.height), 0xFFFFFFFFu);
        Add(U'I', 1);
        Add(U'W', 3);
        Add(U' ', 2, 0);
        Add(PixelFont::kMissing, 2);
        text.Use(assets);
    }
    // PixelFont has only the sprite's name to go by, so it carries the character's code in
    // decimal: font/73 for I.
    void Add(char32_t c, int width, uint32_t alpha = 0xFF) {
        if (alpha == 0) blank = ink, blank.pixels.assign(blank.pixels.size(), 0), blank.name = "blank";
        assets.sprites.Add(Sprite{.name = "font/" + std::to_string(uint32_t(c)),
                                  .bitmap = alpha ? &ink : &blank,
                                  .width = width,
                                  .height = PixelFont::kLineHeight});
    }
    const Bitmap& Render(const std::string& words, int size, bool outline = false, int wrap = 0,
                         Label::Align align = Label::Align::Center) {
        TextRequest request{words, size, outline, wrap, align};
        TextureRef texture;
        const Bitmap* b = text.Render(request, texture);
        EXPECT_NE(b, nullptr) << words;
        // Static, so the reference returned after a failed render outlives the call.
        static const Bitmap none;
        return b ? *b : none;
    }

    // The sprites hold the addresses of these two bitmaps, so they are declared before assets and
    // destroyed after it.
    Bitmap ink, blank;
    Assets assets;
    PixelFontRasterizer text;
};

TEST_F(PixelFontTest, DecodesUtf8AndReadsBrokenBytesAsTheMissingMark) {
    EXPECT_EQ(PixelFont::Decode("Wé’"), (std::u32string{U'W', U'\u00e9', U'\u2019'}));
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    EXPECT_EQ(PixelFont::Decode("a\xff"
                                "b"),
              (std::u32string{U'a', PixelFont::kMissing, U'b'}));
    // A three-byte character cut short: each leftover byte gives its own mark.
    EXPECT_EQ(PixelFont::Decode("\xe2\x80"), (std::u32string{PixelFont::kMissing, PixelFont::kMissing}));
}

TEST_F(PixelFontTest, LettersAreSetOnePixelApartAndUnknownOnesShowTheMark) {
    const PixelFont font = PixelFont::FromSprites(assets.sprites);
    const auto lines = font.Layout("IW?", 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].width, 1 + 1 + 3 + 1 + 2);
}

TEST_F(PixelFontTest, WrapsBetweenWordsAndAtLineBreaks) {
    const PixelFont font = PixelFont::FromSprites(assets.sprites);
    struct Case {
        const char* text;
        int wrap;
        // Line widths in art pixels, top to bottom. The space at a wrap counts in neither line: 18
        // exceeds 17, so two lines of 3 + 1 + 3 remain.
        std::vector<int> widths;
    } cases[] = {
        {"WW WW", 0, {18}},  // 7, a space of 2 between gaps of 1, 7
        {"WW WW", 17, {7, 7}},
        {"WW WW WW", 18, {18, 7}},       // exactly at the wrap still fits
        {"WWWW I", 5, {15, 1}},          // a word wider than the wrap stands alone
        {"I\nI\n\nI", 0, {1, 1, 0, 1}},  // every break starts a line, an empty one too
    };
    for (const Case& c : cases) {
        std::vector<int> widths;
        for (const auto& line : font.Layout(c.text, c.wrap)) widths.push_back(line.width);
        EXPECT_EQ(widths, c.widths) << c.text << " wrapped at " << c.wrap;
    }
}

TEST_F(PixelFontTest, TextIsDrawnAtTheNearestWholeScale) {
    // The pairs fit nine units of size to one scale: 14 / 9 is 1.6 and gives 2, 28 / 9 is 3.1 and
    // gives 3, and size 1, which would round to 0, is held at 1.
    for (const auto& [size, scale] :
         std::vector<std::pair<int, int>>{{1, 1}, {9, 1}, {14, 2}, {28, 3}, {45, 5}}) {
        const Bitmap& b = Render("W", size);
        EXPECT_EQ(b.width, 3 * scale) << size;
        EXPECT_EQ(b.height, PixelFont::kLineHeight * scale) << size;
    }
}

TEST_F(PixelFontTest, ARimOfOneArtPixelSurroundsTheLetters) {
    const Bitmap& b = Render("I", 18, true);  // scale 2
    // Columns 0-1 are rim, 2-3 letter and 4-5 rim, so the probes step diagonally through all three
    // bands.
    ASSERT_EQ(b.width, (1 + 2) * 2);
    EXPECT_EQ(b.At(0, 0), 0x140E0AFFu) << "the rim, corners too";
    EXPECT_EQ(b.At(2, 2), 0xFFFFFFFFu) << "the letter, white for the label's colour to paint";
    EXPECT_EQ(b.At(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(b.At(4, 4), 0x140E0AFFu);
}

TEST_F(PixelFontTest, LinesAlignWithinTheWidestOne) {
    for (const auto& [align, firstInk] : std::vector<std::pair<Label::Align, int>>{
             {Label::Align::Left, 0}, {Label::Align::Center, 3}, {Label::Align::Right, 6}}) {
        const Bitmap& b = Render("WW\nI", 9, false, 0, align);
        ASSERT_EQ(b.width, 7);
        const int secondLineTop = PixelFont::kLineHeight + PixelFont::kLineGap;
        int x = 0;
        while (x < b.width && b.At(x, secondLineTop) == 0) ++x;
        EXPECT_EQ(x, firstInk) << int(align);
    }
}

TEST_F(PixelFontTest, PicturesAreKeptWhileUsedAndLetGoAfter) {
    TextureRef first, again;
    const TextRequest request{"WI", 18};
    ASSERT_NE(text.Render(request, first), nullptr);
    text.EndFrame();
    ASSERT_NE(text.Render(request, again), nullptr);
    EXPECT_EQ(first.key, again.key) << "the same text is not drawn twice";
    // Nothing asks for the picture in these frames, so it must be gone within 200; the exact
    // lifetime is left open.
    for (int frame = 0; frame < 200; ++frame) text.EndFrame();
    EXPECT_EQ(text.pictureCount(), 0u);
}

// Every character of the game's data and scenes (the texts it shows) has a glyph in the art's font.
TEST(PixelFontArt, CoversTheGamesTexts) {
    Assets assets;
    std::vector<std::string> problems;
    GameContent::LoadAssets(assets, problems);
    const PixelFont font = PixelFont::FromSprites(assets.sprites);
    // Glyph returns this same sprite for a character the font lacks, so comparing pointers finds a
    // gap.
    const Sprite* missing = font.Glyph(PixelFont::kMissing);
    ASSERT_NE(missing, nullptr);
    for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_NE(font.Glyph(c), missing) << "character " << uint32_t(c);
    for (const char* folder : {"/data", "/scenes"})
        for (const auto& entry : std::filesystem::directory_iterator(GameContent::AssetRoot() + folder)) {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const char32_t c : PixelFont::Decode(text)) {
                // Line breaks and tabs need no glyph. A broken byte decodes to kMissing and so
                // fails the check below.
                if (c < 0x20) continue;
                EXPECT_NE(font.Glyph(c), missing)
                    << "U+" << std::hex << uint32_t(c) << " in " << entry.path();
            }
        }
}

}  // namespace
}  // namespace furrow
