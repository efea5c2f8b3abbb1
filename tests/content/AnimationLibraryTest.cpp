/*
 * Checks how AnimationLibrary turns JSON text into animator controllers and what it reports about
 * bad text. The fixture tests start from a few small hero sprites, feed text through Load and then
 * look at the assets and errors it filled. Several Loads in one test append to the same error
 * list, so the expected messages stand in the order of the calls. The last test loads the game's
 * own art and animations instead.
 */
#include <gtest/gtest.h>

#include "content/AnimationLibrary.hpp"
#include "content/GameContent.hpp"
#include "content/PixelArtLoader.hpp"

namespace furrow {
namespace {

class AnimationLibraryTest : public ::testing::Test {
protected:
    // Walking south has two pictures and the other clips one, which the frame count below relies
    // on. Nothing is named hero/jump, fade or dim, so clips of those names find no pictures.
    AnimationLibraryTest() {
        for (const char* name : {"hero/walk/south/0", "hero/walk/south/1", "hero/walk/north/0",
                                 "hero/idle/south/0", "hero/idle/north/0"})
            assets.sprites.Add({name, nullptr, 0, 0, 1, 1, {0.5f, 0.5f}, 16});
    }
    void Load(const char* text) { AnimationLibrary::LoadText(text, "hero.json", assets, errors); }
    Assets assets;
    std::vector<std::string> errors;
};

// Two states times two directions make four: index 0 is walking south, 1 is walking north, and the
// idle states follow. The state without a "bool" is the fallback.
TEST_F(AnimationLibraryTest, MakesOneStatePerDirectionInPriorityOrderWithTheFallbackLast) {
    Load(R"({"controllers": [{"name": "Hero",
        "directions": {"parameter": "Facing", "values": ["south", "north"]},
        "states": [{"bool": "Running", "clip": "hero/walk", "frameTime": 0.1, "loop": true,
                    "events": [{"time": 0.1, "operation": "Step", "argument": "left"}]},
                   {"clip": "hero/idle", "loop": false}]}]})");
    EXPECT_TRUE(errors.empty());
    const AnimatorController* c = assets.controllers.Find("Hero");
    // ASSERT ends the test here, since the lines below dereference c; the size checks guard the
    // indexing in the same way.
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->states.size(), 4u);
    EXPECT_EQ(c->states[0].name, "hero/walk/south");
    EXPECT_EQ(c->states[0].clip->frames.size(), 2u);
    EXPECT_EQ(c->states[0].clip->events.at(0).argument, "left");
    ASSERT_EQ(c->states[1].conditions.size(), 2u);
    // The state's own bool comes first among the conditions and the direction second, compared by
    // its index in "values".
    EXPECT_EQ(c->states[1].conditions[0].parameter, "Running");
    EXPECT_EQ(c->states[1].conditions[1].intValue, 1) << "north is the second direction";
    EXPECT_EQ(c->states[3].conditions.size(), 1u) << "the fallback asks only for its direction";
    EXPECT_FALSE(c->states[3].clip->loop);
}

TEST_F(AnimationLibraryTest, ReportsMissingFramesTooShortFramesAndBadShapes) {
    Load(R"({"controllers": [{"name": "Hero", "states": [{"clip": "hero/jump"},
                                                         {"clip": "hero/walk/south", "frameTime": 1e-9}]}]})");
    Load(R"({"controllers": [{"name": "Hero", "states": "walk"}]})");
    Load(R"({"clips": []})");
    // One state with two faults yields two messages. The time 1e300 parses as a double but lies
    // beyond the largest float, about 3.4e38.
    Load(R"({"controllers": [{"name": "Hero",
        "states": [{"clip": "hero/idle/south", "frameTime": "fast", "events": [{"time": 1e300}]}]}]})");
    const std::vector<std::string> expected = {
        "hero.json:1: no sprites \"hero/jump/0\"",
        "hero.json:2: clip hero/walk/south needs a frameTime of at least",
        "hero.json:1: \"states\" must be a list",
        "hero.json:1: expected {\"controllers\": [...]}",
        "hero.json:2: \"frameTime\" must be a number",
        "hero.json:2: \"time\" must be a number within the range of a float",
    };
    ASSERT_EQ(errors.size(), expected.size()) << testing::PrintToString(errors);
    // rfind from position 0 can match only at the start, so this compares prefixes and leaves the
    // end of a message open, such as the least frameTime.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(errors[i].rfind(expected[i], 0), 0u) << errors[i];
}

// A screen that fades to black and back is a clip of alpha keys alone: it needs no pictures, lasts
// until its last key and changes evenly between keys.
TEST_F(AnimationLibraryTest, AStateOfAlphaKeysAloneFadesWithoutPictures) {
    Load(R"({"controllers": [{"name": "Fade", "states": [{"bool": "Fade", "clip": "fade", "loop": false,
        "alpha": [[0, 0], [0.4, 1], [1.2, 1], [1.6, 0]],
        "events": [{"time": 0.4, "operation": "AtBlack"}]}]}]})");
    EXPECT_EQ(errors, std::vector<std::string>{});
    const AnimatorController* c = assets.controllers.Find("Fade");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->states.size(), 1u);
    const AnimationClip& clip = *c->states[0].clip;
    EXPECT_TRUE(clip.frames.empty());
    EXPECT_FLOAT_EQ(clip.Length(), 1.6f);
    // At 0.2 the clip is halfway from 0 to 1, and at 1.4 halfway back down, so both give 0.5.
    // Times before the first key or after the last, here -1 and 9, hold that key's alpha.
    const struct {
        float time, alpha;
    } cases[] = {{-1, 0}, {0, 0}, {0.2f, 0.5f}, {0.4f, 1}, {0.8f, 1}, {1.4f, 0.5f}, {1.6f, 0}, {9, 0}};
    for (const auto& k : cases) EXPECT_NEAR(clip.AlphaAt(k.time), k.alpha, 1e-5f) << "at " << k.time;
}

// Three of the six keys are dropped: [0.5] has no alpha, 0.8 comes after 1, and "late" is no
// number. That leaves the times 0, 1 and 2, hence three keys and a length of 2.
TEST_F(AnimationLibraryTest, ReportsAlphaKeysThatAreNotPairsOfNumbersOrOutOfOrderAndKeepsTheRest) {
    Load(R"({"controllers": [{"name": "Fade", "states": [{"clip": "fade",
        "alpha": [[0, 0], [0.5], [1, 1], [0.8, 0.5], ["late", 0], [2, 0]]}]}]})");
    // An "alpha" that is no list leaves the clip in need of pictures, so this one mistake gives
    // two messages.
    Load(R"({"controllers": [{"name": "Dim", "states": [{"clip": "dim", "alpha": 0.5}]}]})");
    const std::vector<std::string> expected = {
        "hero.json:2: an alpha key must be [time, alpha], two numbers",
        "hero.json:2: alpha keys must be in time order",
        "hero.json:2: an alpha key must be [time, alpha], two numbers",
        "hero.json:1: \"alpha\" must be a list",
        "hero.json:1: no sprites \"dim/0\"",
    };
    ASSERT_EQ(errors.size(), expected.size()) << testing::PrintToString(errors);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(errors[i].rfind(expected[i], 0), 0u) << errors[i];
    const AnimationClip& kept = *assets.controllers.Find("Fade")->states[0].clip;
    ASSERT_EQ(kept.alpha.size(), 3u);
    EXPECT_FLOAT_EQ(kept.Length(), 2.0f);
}

TEST_F(AnimationLibraryTest, TextThatDoesNotParseIsReportedWithItsLine) {
    Load("{\"controllers\": [\n  {\"name\": \"Hero\", \"states\": [{\"frameTime\": 1e400}]}]}");
    Load("{\"controllers\": [\n\n  {\"name\": \"Hero\",]}");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "hero.json:2: number too large: 1e400");
    EXPECT_EQ(errors[1].rfind("hero.json:3: syntax error", 0), 0u) << errors[1];
    EXPECT_EQ(assets.controllers.Find("Hero"), nullptr);
}

TEST(GameAnimations, LoadWithTheGamesArtWithoutProblems) {
    Assets assets;
    // The art has to be loaded first, because clips look up their sprites by name.
    PixelArtLoader::LoadFolder(GameContent::AssetRoot() + "/art", assets);
    std::vector<std::string> errors;
    AnimationLibrary::LoadFolder(GameContent::AssetRoot() + "/animations", assets, errors);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(assets.controllers.Find("Player"), nullptr);
    EXPECT_EQ(assets.controllers.Find("Player")->states.size(), 7u * 4u);
}

}  // namespace
}  // namespace furrow
