#include <gtest/gtest.h>

#include "content/AnimationLibrary.hpp"
#include "content/GameContent.hpp"
#include "content/PixelArtLoader.hpp"

namespace furrow {
namespace {

using nlohmann::json;

class AnimationLibraryTest : public ::testing::Test {
protected:
    AnimationLibraryTest() {
        for (const char* name : {"hero/walk/south/0", "hero/walk/south/1", "hero/walk/north/0",
                                 "hero/idle/south/0", "hero/idle/north/0"})
            assets.sprites.Add({name, nullptr, 0, 0, 1, 1, {0.5f, 0.5f}, 16});
    }
    void Load(const char* text) { AnimationLibrary::Load(json::parse(text), "hero.json", assets, errors); }
    Assets assets;
    std::vector<std::string> errors;
};

TEST_F(AnimationLibraryTest, MakesOneStatePerDirectionInPriorityOrderWithTheFallbackLast) {
    Load(R"({"controllers": [{"name": "Hero",
        "directions": {"parameter": "Facing", "values": ["south", "north"]},
        "states": [{"bool": "Running", "clip": "hero/walk", "frameTime": 0.1, "loop": true,
                    "events": [{"time": 0.1, "operation": "Step", "argument": "left"}]},
                   {"clip": "hero/idle", "loop": false}]}]})");
    EXPECT_TRUE(errors.empty());
    const AnimatorController* c = assets.controllers.Find("Hero");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->states.size(), 4u);
    EXPECT_EQ(c->states[0].name, "hero/walk/south");
    EXPECT_EQ(c->states[0].clip->frames.size(), 2u);
    EXPECT_EQ(c->states[0].clip->events.at(0).argument, "left");
    ASSERT_EQ(c->states[1].conditions.size(), 2u);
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
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("no sprites \"hero/jump/0\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("needs a frameTime of at least"), std::string::npos) << errors[1];
    for (const std::string& e : errors) EXPECT_EQ(e.rfind("hero.json: ", 0), 0u) << e;
}

TEST(GameAnimations, LoadWithTheGamesArtWithoutProblems) {
    Assets assets;
    PixelArtLoader::LoadFolder(GameContent::AssetRoot() + "/art", assets);
    std::vector<std::string> errors;
    AnimationLibrary::LoadFolder(GameContent::AssetRoot() + "/animations", assets, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(assets.controllers.Find("Player"), nullptr);
    EXPECT_EQ(assets.controllers.Find("Player")->states.size(), 7u * 4u);
}

}  // namespace
}  // namespace furrow
