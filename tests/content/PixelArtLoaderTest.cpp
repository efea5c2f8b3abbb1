/*
 * Loads sheets of pixel art written as text and checks the sprites, the atlas and the error
 * messages that come out. The first tests parse texts held in memory, the next ones write real
 * files to a temporary folder to try includes and whole folders, and the last group loads the
 * game's own art once and checks it against a list of names and some rules of size, opacity and
 * pivot. Errors are compared by their opening words with file and line, so a line added to a test
 * text moves the numbers expected beside it.
 */
#include "content/PixelArtLoader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace furrow {
namespace {

// Colours are packed as red, green, blue, alpha from the high byte down. Six digits in a sheet
// mean full alpha, so #00ff00 becomes 0x00FF00FF, while #FF000080 carries its own alpha of 0x80.
constexpr uint32_t kGreen = 0x00FF00FFu;
constexpr uint32_t kRed = 0xFF000080u;
constexpr uint32_t kClear = 0u;

// Gives five sprites: the two drawn ones, two variants of a/one, and p/walk/west from the pattern
// in the last line. A dot is a clear pixel, the words after a colour are ignored, and the blanks
// around the row "..g" are there to show that they are not pixels.
const char* const kFixture =
    "# a tiny sheet\n"
    "color g #00ff00   green\n"
    "color r #FF000080 half red\n"
    "swapset redden g>r\n"
    "\n"
    "sprite a/one 3x2 pivot 1,0\n"
    "gg.\n"
    "  ..g   \n"
    "sprite p/walk/east 2x1 pivot bottom\n"
    "g.\n"
    "variant a/red from a/one swap redden\n"
    "variant a/back from a/one mirror swap g>r\n"
    "variant p/*/west from p/*/east mirror\n";

// Turns a position inside the sprite into one in the shared atlas. Row 0 is the first row written
// in the sheet. Nothing checks the range, so a position outside the sprite reads its border or a
// neighbour.
uint32_t PixelOf(const Sprite& s, int x, int y) {
    return s.bitmap->At(s.x + x, s.y + y);
}

// The file name given here shows up in the results: errors start with "fixture.pxa:" and the atlas
// is stored as "pxa/fixture".
PixelArtReport LoadFixture(Assets& assets, const std::string& text = kFixture) {
    return PixelArtLoader::LoadText("fixture.pxa", text, ".", assets);
}

TEST(PixelArtLoader, ReadsSpritesIntoOneAtlasPerFile) {
    Assets assets;
    PixelArtReport report = LoadFixture(assets);
    ASSERT_TRUE(report.Ok()) << report.ErrorText();
    EXPECT_EQ(report.sprites, 5);
    const Bitmap* atlas = assets.bitmaps.Find("pxa/fixture");
    ASSERT_NE(atlas, nullptr);
    const Sprite* one = assets.sprites.Find("a/one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->bitmap, atlas);
    EXPECT_EQ(one->width, 3);
    EXPECT_EQ(one->height, 2);
    // The sheet gives the pivot in pixels and the sprite keeps it as a share of its size: pixel 1
    // of a width of 3 is one third.
    EXPECT_FLOAT_EQ(one->pivot.x, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(one->pivot.y, 0.0f);
    EXPECT_FLOAT_EQ(one->pixelsPerUnit, 16.0f);
    EXPECT_EQ(PixelOf(*one, 0, 0), kGreen);
    EXPECT_EQ(PixelOf(*one, 2, 0), kClear);
    EXPECT_EQ(PixelOf(*one, 2, 1), kGreen);
    // The word "bottom" also centres the pivot across the width.
    EXPECT_EQ(assets.sprites.Find("p/walk/east")->pivot.x, 0.5f);
}

TEST(PixelArtLoader, SpritesDoNotOverlapAndHaveACopiedBorder) {
    Assets assets;
    ASSERT_TRUE(LoadFixture(assets).Ok());
    const Sprite* one = assets.sprites.Find("a/one");
    // The border left of the sprite repeats its first column.
    EXPECT_EQ(one->bitmap->At(one->x - 1, one->y), kGreen);
    // The second row starts with a clear pixel, so its border is clear too: each row repeats its
    // own edge colour.
    EXPECT_EQ(one->bitmap->At(one->x - 1, one->y + 1), kClear);
    std::vector<const Sprite*> all;
    for (const auto& [name, s] : assets.sprites.All()) all.push_back(s.get());
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // The strict comparison asks for more than not overlapping, namely at least one free
            // pixel between two sprites. One at x 1 with width 3 ends before 4, so its neighbour
            // must start at 5 or later.
            bool apart = all[i]->x + all[i]->width < all[j]->x || all[j]->x + all[j]->width < all[i]->x ||
                         all[i]->y + all[i]->height < all[j]->y || all[j]->y + all[j]->height < all[i]->y;
            EXPECT_TRUE(apart) << all[i]->name << " overlaps " << all[j]->name;
        }
    }
}

// Both variants turn green into red and leave clear pixels alone, one through the named swap set
// and one through a swap written in its own line. The mirror turns the rows "gg." and "..g" into
// ".gg" and "g..", which is why a/back is clear at 0,0 and red at 2,0 and 0,1.
TEST(PixelArtLoader, VariantsSwapColoursAndMirror) {
    Assets assets;
    ASSERT_TRUE(LoadFixture(assets).Ok());
    const Sprite* red = assets.sprites.Find("a/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(PixelOf(*red, 0, 0), kRed);
    EXPECT_EQ(PixelOf(*red, 2, 0), kClear);
    EXPECT_EQ(PixelOf(*red, 2, 1), kRed);
    const Sprite* back = assets.sprites.Find("a/back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(PixelOf(*back, 0, 0), kClear);
    EXPECT_EQ(PixelOf(*back, 2, 0), kRed);
    EXPECT_EQ(PixelOf(*back, 0, 1), kRed);
    EXPECT_FLOAT_EQ(back->pivot.x, 2.0f / 3.0f);  // the pivot mirrors with the picture
}

// The star stands for "walk" in p/walk/east and is put back into the new name, giving p/walk/west.
// The mirror turns the row "g." into ".g".
TEST(PixelArtLoader, PatternVariantsFillTheStars) {
    Assets assets;
    ASSERT_TRUE(LoadFixture(assets).Ok());
    const Sprite* west = assets.sprites.Find("p/walk/west");
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(PixelOf(*west, 0, 0), kClear);
    EXPECT_EQ(PixelOf(*west, 1, 0), kGreen);
}

TEST(PixelArtLoader, StarsTakeTheShortestRunThatLetsTheRestMatch) {
    Assets assets;
    const std::string text =
        "color g #00ff00\n"
        "sprite ab/ab/ab 1x1\ng\n"
        "sprite a.b.c.d 1x1\ng\n"
        "variant *-* from */ab*\n"
        "variant *|*|* from *.*.*\n"
        "variant x** from a**\n";
    PixelArtReport report = LoadFixture(assets, text);
    ASSERT_TRUE(report.Ok()) << report.ErrorText();
    EXPECT_NE(assets.sprites.Find("ab-/ab"), nullptr);
    EXPECT_NE(assets.sprites.Find("a|b|c.d"), nullptr) << "the last '*' takes the rest";
    EXPECT_NE(assets.sprites.Find("xb/ab/ab"), nullptr) << "of two '*' side by side the first takes nothing";
    EXPECT_NE(assets.sprites.Find("x.b.c.d"), nullptr);
    EXPECT_NE(assets.sprites.Find("x|b|c.d"), nullptr) << "variants made above count as sprites";
    EXPECT_EQ(report.sprites, 8);
}

// A file of blank-looking lines reads like one without them, whatever the white space.
TEST(PixelArtLoader, EveryKindOfWhiteSpaceIsBlankAndSeparatesWords) {
    Assets assets;
    // The row of pixels has white space on both sides as well and must still count as one pixel
    // wide, or it would not fit the 1x1 sprite.
    PixelArtReport report =
        LoadFixture(assets, "\v\ncolor\vg\f#00ff00\n\f\n \t\v\f\r\nsprite s 1x1\n\vg\f\n");
    ASSERT_TRUE(report.Ok()) << report.ErrorText();
    EXPECT_EQ(PixelOf(*assets.sprites.Find("s"), 0, 0), kGreen);
}

std::string Lines(const std::string& line, int count) {
    // Each copy ends with a newline, so the result can be joined straight to the next line of a
    // sheet.
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text;
}

// Lines "variant *a from *", "variant *b from *", ...: each one doubles the sprites.
std::string Doublings(int count) {
    std::string text;
    // The added letter differs from line to line, so no name comes up twice: s, then sa, then sb
    // and sab. It stays a letter for counts up to 26.
    for (int i = 0; i < count; ++i) text += std::string("variant *") + char('a' + i) + " from *\n";
    return text;
}

// Small damaged files that once took minutes or gigabytes: each is refused with its line.
TEST(PixelArtLoader, WhatOneFileMayMakeIsBounded) {
    std::string stars;
    // Thirty times "*a" against a name of sixty a's can be split in a vast number of ways, and the
    // "b" that closes the pattern makes them all fail. A matcher that tried each one would hardly
    // end.
    for (int i = 0; i < 30; ++i) stars += "*a";
    std::string tall = "sprite tall 1x4096\n" + Lines("g", 4096);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"color g #00ff00\nsprite " + std::string(60, 'a') + " 1x1\ng\nvariant " + stars + "c from " + stars +
             "b\n",
         "fixture.pxa:4: the pattern"},
        {"color g #00ff00\nsprite s 1x1\ng\n" + Doublings(22),
         "fixture.pxa:16: one file may hold at most 4096 sprites"},
        {"color g #00ff00\n" + tall + "sprite wide 4096x1\n" + std::string(4096, 'g') + "\n",
         "fixture.pxa:4099: sprite wide does not fit: the sprites of one file must pack into an atlas of "
         "4098x4098 pixels"},
        {"color g #00ff00\nsprite s 256x256\n" + Lines(std::string(256, 'g'), 256) + "variant t* from s*\n" +
             Doublings(8),
         "fixture.pxa:266: sprite "},
    };
    for (const auto& [text, message] : cases) {
        Assets assets;
        PixelArtReport report = LoadFixture(assets, text);
        // Loading ends with one error for the file, not one for each sprite that came after the
        // limit.
        ASSERT_EQ(report.errors.size(), 1u) << message;
        EXPECT_EQ(report.errors[0].rfind(message, 0), 0u) << report.errors[0];
        EXPECT_TRUE(assets.bitmaps.All().empty());
    }
}

// The words in what become the name of the test, so they must differ between cases even after
// blanks turn into underscores.
struct BrokenCase {
    const char* what;
    std::string text;
    std::string message;  // expected at the start of the error
};

class PixelArtLoaderErrors : public testing::TestWithParam<BrokenCase> {};

// The texts built on kHead hold a good sprite before the broken line, so an empty store afterwards
// shows that a file is taken whole or not at all.
TEST_P(PixelArtLoaderErrors, NameTheFileAndLine) {
    Assets assets;
    PixelArtReport report = LoadFixture(assets, GetParam().text);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind(GetParam().message, 0), 0u) << report.errors[0];
    // A broken file adds nothing at all.
    EXPECT_TRUE(assets.sprites.All().empty());
    EXPECT_TRUE(assets.bitmaps.All().empty());
}

const std::string kHead = "color g #00ff00\nsprite ok 1x1\ng\n";

// The include cases keep two refusals apart. A path that is absolute or climbs out of the folder
// is refused for its form, while a missing file or the folder itself gets past that rule and fails
// on reading. A pattern that matches no sprite is an error too, not a variant that quietly makes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtLoaderErrors,
    testing::Values(
        BrokenCase{"unknown char", kHead + "sprite s 2x2\ngg\ngQ\n",
                   "fixture.pxa:6: unknown palette character 'Q' in sprite s (column 2)"},
        BrokenCase{"ragged row", kHead + "sprite s 2x2\ngg\nggg\n",
                   "fixture.pxa:6: row 2 of sprite s is 3 pixels wide"},
        BrokenCase{"bad size", kHead + "sprite s 2by2\n", "fixture.pxa:4: expected: sprite <name>"},
        BrokenCase{"no name", kHead + "sprite 2x2\n", "fixture.pxa:4: expected: sprite <name>"},
        BrokenCase{"bad pivot", kHead + "sprite s 1x1 pivot left\ng\n", "fixture.pxa:4: bad pivot 'left'"},
        BrokenCase{"too few rows", kHead + "sprite s 1x3\ng\n", "fixture.pxa:4: sprite s needs 3 rows"},
        BrokenCase{"unknown line", kHead + "sprit s 1x1\n", "fixture.pxa:4: unknown line 'sprit'"},
        BrokenCase{"bad colour", "color g #00ff0\n", "fixture.pxa:1: bad colour '#00ff0'"},
        BrokenCase{"reserved char", "color . #00ff00\n", "fixture.pxa:1: '.' cannot be a palette character"},
        BrokenCase{"colour twice", "color g #00ff00\ncolor g #0000ff\n",
                   "fixture.pxa:2: palette character 'g'"},
        BrokenCase{"duplicate sprite", kHead + "sprite ok 1x1\ng\n",
                   "fixture.pxa:4: sprite ok is defined twice"},
        BrokenCase{"unknown source", kHead + "variant v from nothing\n",
                   "fixture.pxa:4: variant of unknown sprite"},
        BrokenCase{"swap target", kHead + "variant v from ok swap g>z\n", "fixture.pxa:4: swap target 'z'"},
        BrokenCase{"unknown swap set", kHead + "variant v from ok swap winter\n",
                   "fixture.pxa:4: unknown swap 'winter'"},
        BrokenCase{"empty pattern", kHead + "variant *@w from tile/*\n",
                   "fixture.pxa:4: the pattern tile/* matches"},
        BrokenCase{"missing include", "include nowhere.pxa\n",
                   "fixture.pxa:1: cannot read the included file"},
        BrokenCase{"include of a device", "include /dev/zero\n",
                   "fixture.pxa:1: an include names a file beside this one or in a folder below it"},
        BrokenCase{"include above the folder", "include ../../etc/passwd\n",
                   "fixture.pxa:1: an include names a file beside this one or in a folder below it"},
        BrokenCase{"include of a folder", "include .\n", "fixture.pxa:1: cannot read the included file"}),
    [](const testing::TestParamInfo<BrokenCase>& param) {
        // Googletest takes only letters, digits and underscores in these names, so "bad size"
        // becomes "bad_size". The cast matters because isalnum is undefined for a negative char.
        std::string name = param.param.what;
        for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Gives each test a folder of its own, named after the test, so tests of this class that run side
// by side in separate processes do not touch each other's files.
class PixelArtLoaderFiles : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("pxa_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left when it ended before TearDown; a stray sheet
        // would change the results of the folder tests.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // file before the path is returned. An existing file of that name is overwritten.
        std::ofstream(folder_ / name) << text;
        return (folder_ / name).string();
    }
    std::filesystem::path folder_;
};

// The sheet sets b before the include, and the included b neither replaces it nor counts as a
// colour given twice. The swap set blue comes from the included file but takes b from the sheet's
// palette, so t is 0x123456FF and not the blue of colours.pxa.
TEST_F(PixelArtLoaderFiles, IncludesSharePaletteAndOwnColoursWin) {
    Write("colours.pxa", "color g #00ff00\ncolor b #0000ff\nswapset blue g>b\n");
    std::string path = Write(
        "sheet.pxa", "color b #123456\ninclude colours.pxa\nsprite s 2x1\ngb\nvariant t from s swap blue\n");
    Assets assets;
    PixelArtReport report = PixelArtLoader::LoadFile(path, assets);
    ASSERT_TRUE(report.Ok()) << report.ErrorText();
    const Sprite* s = assets.sprites.Find("s");
    EXPECT_EQ(PixelOf(*s, 0, 0), kGreen);
    EXPECT_EQ(PixelOf(*s, 1, 0), 0x123456FFu);
    EXPECT_EQ(PixelOf(*assets.sprites.Find("t"), 0, 0), 0x123456FFu);
}

TEST_F(PixelArtLoaderFiles, ErrorsInIncludedFilesNameThatFile) {
    Write("colours.pxa", "color g #00ff00\nsprite s 1x1\ng\n");
    std::string path = Write("sheet.pxa", "include colours.pxa\n");
    Assets assets;
    PixelArtReport report = PixelArtLoader::LoadFile(path, assets);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("colours.pxa:2: an included file may hold only"), std::string::npos)
        << report.errors[0];
}

// Two sheets include the same damaged palette, which also lies in the folder being loaded, yet a
// single error must come out.
TEST_F(PixelArtLoaderFiles, ADamagedPaletteIsNamedWithItsOwnLineAndToldOnce) {
    const std::pair<std::string, std::string> palettes[] = {
        {"color g #00ff00\ncolor b #0000ff\nswapset blue g>b g>Q\n", "colours.pxa:3: swap target 'Q'"},
        {"color g #00ff00\n\v\ncolor b #0000gg\n", "colours.pxa:3: bad colour '#0000gg'"},
    };
    for (const auto& [palette, message] : palettes) {
        // The second round writes over the files of the first, so both palettes are tried in the
        // same folder.
        const std::string colours = Write("colours.pxa", palette);
        Write("one.pxa", "include colours.pxa\nsprite one 1x1\ng\n");
        Write("two.pxa", "include colours.pxa\nsprite two 1x1\ng\n");
        Assets assets;
        PixelArtReport report = PixelArtLoader::LoadFolder(folder_.string(), assets);
        ASSERT_EQ(report.errors.size(), 1u) << report.ErrorText();
        // "colours.pxa" has 11 characters. Cutting them off leaves the folder with its separator,
        // and the message starts with the file name again.
        EXPECT_EQ(report.errors[0].rfind(colours.substr(0, colours.size() - 11) + message, 0), 0u)
            << report.errors[0];
        EXPECT_EQ(assets.sprites.Find("one"), nullptr);
    }
}

// A limit on depth ends the loop, so the message speaks of nesting and not of a circle.
TEST_F(PixelArtLoaderFiles, FileIncludingItselfIsAnError) {
    std::string path = Write("loop.pxa", "include loop.pxa\n");
    Assets assets;
    PixelArtReport report = PixelArtLoader::LoadFile(path, assets);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("includes nest too deep"), std::string::npos) << report.errors[0];
}

TEST_F(PixelArtLoaderFiles, MissingFileAndFolderAreReported) {
    Assets assets;
    PixelArtReport file = PixelArtLoader::LoadFile((folder_ / "absent.pxa").string(), assets);
    ASSERT_EQ(file.errors.size(), 1u);
    // There is no line number here, as no line was ever read.
    EXPECT_EQ(file.errors[0], (folder_ / "absent.pxa").string() + ": cannot read the file");
    PixelArtReport folder = PixelArtLoader::LoadFolder((folder_ / "absent").string(), assets);
    ASSERT_EQ(folder.errors.size(), 1u);
    EXPECT_EQ(folder.errors[0].rfind((folder_ / "absent").string() + ": cannot read the folder", 0), 0u);
}

// The order matters: a.pxa has to be read before c.pxa for the second "one" to be the refused one.
// Only a.pxa counts in files, and notes.txt is passed over without an error. The bad sheets do not
// stop the good one from loading.
TEST_F(PixelArtLoaderFiles, FolderLoadsGoodFilesAndNamesTheBadOnes) {
    Write("a.pxa", "color g #00ff00\nsprite one 1x1\ng\n");
    Write("b.pxa", "color g #00ff00\nsprite two 1x1\nx\n");
    Write("c.pxa", "color g #00ff00\nsprite one 1x1\ng\n");
    Write("notes.txt", "not art");
    Assets assets;
    PixelArtReport report = PixelArtLoader::LoadFolder(folder_.string(), assets);
    EXPECT_EQ(report.files, 1);
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_NE(report.errors[0].find("b.pxa:3: unknown palette character 'x'"), std::string::npos);
    EXPECT_NE(report.errors[1].find("c.pxa:2: sprite one is already defined in"), std::string::npos);
    EXPECT_NE(assets.sprites.Find("one"), nullptr);
    EXPECT_EQ(assets.sprites.Find("two"), nullptr);
}

// ---- the game's own art -------------------------------------------------------------------------

std::vector<std::string> RequiredSprites() {
    // Names are compared letter for letter, so a spelling such as WoddenHoe has to be the same
    // here and in the art. The list is put together from parts, and an entry added to crops or to
    // the tiers brings several sprites with it.
    std::vector<std::string> names;
    // Joins prefix, item and suffix and stores the result at once, so items must be complete
    // before it is passed in.
    auto add = [&](const std::string& prefix, const std::vector<std::string>& items,
                   const std::string& suffix = "") {
        for (const auto& item : items) names.push_back(prefix + item + suffix);
    };
    const std::vector<std::string> outdoor = {
        "grass",  "grass_flowers", "grass_dark", "path",      "paving",  "sand",     "soil",  "gravel",
        "water",  "shore_n",       "shore_s",    "shore_e",   "shore_w", "pier",     "cliff", "cliff_top",
        "forest", "bush",          "fence",      "wall_wood", "roof",    "flowerbed"};
    add("tile/", outdoor);
    // Each outdoor tile is needed a second time for winter, as tile/grass@winter; the two indoor
    // tiles below are not.
    add("tile/", outdoor, "@winter");
    add("tile/", {"floor_wood", "rug"});
    for (int f = 0; f < 4; ++f) names.push_back("tile/water#" + std::to_string(f));

    std::vector<std::string> items = {
        "WoddenHoe",   "WoddenCan",     "Fertilizer", "Apple",        "Mango",       "Orange",
        "Peach",       "Stone",         "Coal",       "CopperOre",    "SilverOre",   "GoldOre",
        "Wood",        "WormBait",      "MaggotBait", "PasteBait",    "Torch",       "StorageBox",
        "Cauldron",    "BrewingBarrel", "FishTrap",   "EnergyPotion", "TomatoSoup",  "VegetableStew",
        "PumpkinSoup", "FishStew",      "AppleJuice", "MangoJuice",   "OrangeJuice", "PeachWine",
        "RiceWine",    "BerryJam"};
    // Four tiers with five tools each give twenty items, from StoneAxe to GoldRod.
    for (const char* tier : {"Stone", "Copper", "Silver", "Gold"}) {
        for (const char* tool : {"Axe", "Can", "Pick", "Hoe", "Rod"})
            items.push_back(std::string(tier) + tool);
    }
    const std::vector<std::string> crops = {"Tomato",  "Corn",   "Potato",   "Strawberry",
                                            "Rice",    "Chilli", "Cucumber", "Pumpkin",
                                            "Cabbage", "Carrot", "Garlic",   "Cauliflower"};
    // A crop stands for nine sprites: two icons, such as Tomato and TomatoSeeds, and seven
    // pictures of the plant under crop/Tomato/.
    for (const auto& crop : crops) {
        items.push_back(crop);
        items.push_back(crop + "Seeds");
        add("crop/" + crop + "/", {"0", "1", "2", "3", "ripe", "picked", "dead"});
    }
    add("item/", items);
    add("item/", {"Sardine", "Carp", "Perch", "Catfish", "Salmon", "Trout", "Tuna", "Pike", "Swordfish",
                  "Eel", "Koi", "GoldenFish"});
    add("ground/", {"tilled", "tilled_watered", "tilled_fertilised", "tilled_watered_fertilised"});

    // The number is the count of frames in one direction. They add up to 19, and with four
    // directions that makes 76 player sprites.
    const std::vector<std::pair<std::string, int>> actions = {
        {"idle", 2}, {"walk", 4}, {"till", 3}, {"sow", 3}, {"water", 3}, {"harvest", 3}, {"sleep", 1}};
    for (const auto& [action, frames] : actions) {
        for (const char* dir : {"south", "east", "north", "west"}) {
            for (int f = 0; f < frames; ++f) {
                names.push_back("player/" + action + "/" + dir + "/" + std::to_string(f));
            }
        }
    }
    // Five kinds with eight pictures each, so a new kind of tree needs forty-eight sprites in all
    // instead of forty.
    for (const char* kind : {"oak", "pine", "birch", "maple", "willow"}) {
        add(std::string("tree/") + kind + "/", {"0", "1", "2", "3", "4", "5", "winter", "stump"});
    }
    for (const char* kind : {"apple", "mango", "orange", "peach"}) {
        add(std::string("fruittree/") + kind + "/", {"plain", "blossom", "winter"});
    }
    for (const char* grade : {"stone", "copper", "silver", "gold"}) {
        add(std::string("rock/") + grade + "/", {"normal", "hard", "broken"});
    }
    add("fishtrap/", {"empty", "baited", "full"});
    add("object/",
        {"torch_off",    "torch_on",    "storagebox",      "cauldron_idle", "cauldron_busy", "cauldron_done",
         "barrel_idle",  "barrel_busy", "barrel_done",     "bed",           "table",         "well",
         "sellingcrate", "fishsign",    "stall_herbalist", "stall_smith",   "stall_trader",  "bagtable",
         "house",        "door",        "teleport",        "signpost"});
    add("fx/", {"marker_cursor",  "marker_arrow",   "tool_area",     "water_splash#0", "water_splash#1",
                "water_splash#2", "water_splash#3", "pickup_cloud",  "raindrop",       "snowflake",
                "glow",           "tap_ripple/0",   "tap_ripple/1",  "tap_ripple/2",   "tap_ripple/3",
                "shadow/small",   "shadow/box",     "shadow/medium", "shadow/large",   "shadow/wide"});
    add("ui/", {"slot", "slot_selected", "selector", "lock", "button", "button_pressed", "panel", "bag10",
                "bag20", "bag30", "bag40", "energy_frame", "energy_fill", "coin", "clock", "zoom", "close"});
    return names;
}

// Loading the whole art folder is done once for the suite. The tests share the result and only
// read it, so their order does not matter.
class GameArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new Assets();
        // FURROW_SOURCE_DIR has to be defined by the build as a string, which lets the tests find
        // the art whatever folder they are started from.
        report_ = new PixelArtReport(
            PixelArtLoader::LoadFolder(std::string(FURROW_SOURCE_DIR) + "/assets/art", *assets_));
    }
    static void TearDownTestSuite() {
        delete assets_;
        delete report_;
    }
    static Assets* assets_;
    static PixelArtReport* report_;
};
Assets* GameArt::assets_ = nullptr;
PixelArtReport* GameArt::report_ = nullptr;

TEST_F(GameArt, LoadsWithoutErrors) {
    EXPECT_TRUE(report_->Ok()) << report_->ErrorText();
    // An empty folder could pass without errors, so at least one sheet must have been loaded.
    EXPECT_GT(report_->files, 0);
}

TEST_F(GameArt, HasEveryNamedSprite) {
    // EXPECT goes on after a miss, so one run names all the absent sprites.
    for (const auto& name : RequiredSprites()) EXPECT_NE(assets_->sprites.Find(name), nullptr) << name;
}

TEST_F(GameArt, TilesAndIconsAreOneCell) {
    for (const auto& [name, sprite] : assets_->sprites.All()) {
        bool cell =
            name.rfind("tile/", 0) == 0 || name.rfind("item/", 0) == 0 || name.rfind("ground/", 0) == 0;
        if (!cell) continue;
        // Sixteen pixels make one unit at the 16 pixels per unit that the fixture's sprites get.
        EXPECT_EQ(sprite->width, 16) << name;
        EXPECT_EQ(sprite->height, 16) << name;
    }
}

TEST_F(GameArt, TilesAreOpaqueAndNothingIsEmpty) {
    for (const auto& [name, s] : assets_->sprites.All()) {
        int opaque = 0, visible = 0;
        for (int y = 0; y < s->height; ++y) {
            for (int x = 0; x < s->width; ++x) {
                // Alpha is the low byte of a pixel. A half clear pixel counts as visible but not
                // as opaque, so a 16x16 tile passes only with all 256 pixels at 0xFF.
                uint32_t alpha = PixelOf(*s, x, y) & 0xFFu;
                opaque += alpha == 0xFFu ? 1 : 0;
                visible += alpha > 0 ? 1 : 0;
            }
        }
        if (name.rfind("tile/", 0) == 0) {
            EXPECT_EQ(opaque, s->width * s->height) << name << " has see-through pixels";
        }
        if (name == "font/32") continue;  // a space has no ink
        EXPECT_GT(visible, 0) << name << " is empty";
    }
}

TEST_F(GameArt, PlayerFeetStandOnThePivot) {
    for (const auto& [name, s] : assets_->sprites.All()) {
        // The sleeping pictures are left out, so their pivot is free. The others need it centred
        // across and in the lowest quarter, whatever the frame or direction.
        if (name.rfind("player/", 0) != 0 || name.rfind("player/sleep", 0) == 0) continue;
        EXPECT_FLOAT_EQ(s->pivot.x, 0.5f) << name;
        EXPECT_LT(s->pivot.y, 0.25f) << name;
    }
}

}  // namespace
}  // namespace furrow
