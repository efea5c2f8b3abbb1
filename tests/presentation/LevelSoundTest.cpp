// The shipped level's sound, built from the game's own data: effects by index on the tagged object,
// the music's season lists, the ambience of the pier and the forest, and the night's crickets.
#include <gtest/gtest.h>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "presentation/ClosestPtBounds.hpp"
#include "presentation/MusicManager.hpp"
#include "presentation/SFXManagerScript.hpp"

namespace furrow {
namespace {

// The assets are loaded once for the whole suite, while each test gets its own store, engine and
// freshly built level.
class LevelSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> problems;
        GameContent::LoadAssets(*assets_, problems);  // the content tests judge the problems
    }
    // Runs after the last test, when no engine that was given these assets is alive any more.
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }
    // Dereferences the shared assets, so the suite's set-up must have run before.
    LevelSoundTest() : engine(store, *assets_) {
        engine.scenes.Register("Level", MainLevelScene::kBuildIndex, [this](Scene& s) {
            MainLevelScene::BuildInto(s, GameContent::AssetRoot(), errors);
        });
        engine.LoadNow("Level");
        // One frame lets the components start up and tick once; the tests below expect the music
        // to be playing already.
        engine.Frame(1.0f / 60);
        scene = engine.activeScene();
    }
    // Gives null both when nothing carries the tag and when the tagged object lacks the component,
    // so callers assert before they use it.
    template <class T>
    T* Tagged(const char* tag) const {
        GameObject* holder = scene->FindWithTag(tag);
        return holder ? holder->GetComponent<T>() : nullptr;
    }
    // The ambient component of the map's area of that name.
    ClosestPtBounds* Ambience(const std::string& area) const {
        // The first match wins, and a missing area gives null.
        for (ClosestPtBounds* c : scene->FindObjectsOfType<ClosestPtBounds>())
            if (c->gameObject().name == area) return c;
        return nullptr;
    }

    static Assets* assets_;
    MemorySettingsStore store;
    Engine engine;
    std::vector<std::string> errors;
    Scene* scene = nullptr;
};

Assets* LevelSoundTest::assets_ = nullptr;

TEST_F(LevelSoundTest, EveryEffectIndexHasASoundAndAMessageByTagPlaysIt) {
    auto* sfx = Tagged<SFXManagerScript>("SFXManager");
    ASSERT_NE(sfx, nullptr);
    // At least 21 sounds means indices 0 to 20 exist, which also covers the three indices played
    // below.
    ASSERT_GE(sfx->sfxClips.size(), 21u);
    for (size_t i = 0; i < sfx->sfxClips.size(); ++i) {
        ASSERT_NE(sfx->sfxClips[i], nullptr) << i;
        EXPECT_FALSE(sfx->sfxClips[i]->samples.empty()) << i;
    }
    auto* source = sfx->gameObject().GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    for (int index : {1, 16, 19}) {
        // The index travels as text in the message. The source may still be playing the previous
        // effect, so the clip comparison is what shows that each message took effect.
        scene->FindWithTag("SFXManager")->SendMessage("PlaySFX", std::to_string(index));
        EXPECT_EQ(source->clip, sfx->sfxClips[size_t(index)]);
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(LevelSoundTest, TheMusicPlaysTheSeasonsTracks) {
    MusicManager* music = nullptr;
    // Keeps the last manager found and stays null if there is none, which the assertion catches.
    for (MusicManager* m : scene->FindObjectsOfType<MusicManager>()) music = m;
    ASSERT_NE(music, nullptr);
    for (const auto* list : {&music->summerClips, &music->monsoonClips, &music->winterClips}) {
        EXPECT_GE(list->size(), 3u);
        for (const AudioClip* clip : *list) EXPECT_NE(clip, nullptr);
    }
    // Only the sizes are compared, so the order of the tracks is left open.
    EXPECT_EQ(music->finalClips.size(), music->summerClips.size()) << "the level starts in summer";
    ASSERT_NE(music->aSource.Get(), nullptr);
    EXPECT_TRUE(music->aSource->isPlaying());
    EXPECT_EQ(music->aSource->clip, music->finalClips[0]);
}

TEST_F(LevelSoundTest, ThePierAndTheForestHaveTheirLoopingAmbience) {
    // The pointers are expected to be filled after the first frame: the collider that gives the
    // distance, the player it is measured to and the source that plays.
    for (const char* area : {"PierArea", "ForestArea"}) {
        ClosestPtBounds* ambience = Ambience(area);
        ASSERT_NE(ambience, nullptr) << area;
        EXPECT_NE(ambience->pCol.Get(), nullptr) << area;
        EXPECT_NE(ambience->playerObject.Get(), nullptr) << area;
        ASSERT_NE(ambience->aSource.Get(), nullptr) << area;
        EXPECT_TRUE(ambience->aSource->loop) << area;
        EXPECT_NE(ambience->aSource->clip, nullptr) << area;
        EXPECT_GT(ambience->maxDistance, 0) << area;
    }
}

TEST_F(LevelSoundTest, StandingOnThePierTheWaterIsHeardAndLeavingItStopsIt) {
    ClosestPtBounds* water = Ambience("PierArea");
    ASSERT_NE(water, nullptr);
    GameObject* player = scene->FindWithTag("Player");
    const Rect pier = water->pCol->WorldBounds();
    // The middle of the bounding box serves as a spot on the pier. This holds as long as the
    // pier's outline covers the middle of its box.
    player->SetPosition({(pier.xMin + pier.xMax) / 2, (pier.yMin + pier.yMax) / 2, 0});
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(water->aSource->isPlaying());
    EXPECT_FLOAT_EQ(water->aSource->volume, water->maxVolume);
    // One unit beyond hearing range, measured from the right edge of the box, so no part of the
    // pier is near enough.
    player->SetPosition({pier.xMax + water->maxDistance + 1, pier.yMin, 0});
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(water->aSource->isPlaying());
}

// Checks the wiring only, a looping source with a clip, and not whether it plays at some hour.
TEST_F(LevelSoundTest, TheCricketsLoopThroughTheNight) {
    auto* lms = Tagged<LevelManagerScript>("LevelManager");
    ASSERT_NE(lms, nullptr);
    ASSERT_NE(lms->cricketEffectAudio.Get(), nullptr);
    EXPECT_TRUE(lms->cricketEffectAudio->loop);
    EXPECT_NE(lms->cricketEffectAudio->clip, nullptr);
}

}  // namespace
}  // namespace furrow
