/*
 * Checks the sound effects player, which plays a clip by its index in a list on a single audio
 * source. The constructor loads a scene holding the source and the script, and the tests ask for
 * effects either directly or by a message to the tagged object, with the index as text. Results
 * are read from the source and from the log of started clips and voices.
 */
#include "AudioFixture.hpp"
#include "presentation/SFXManagerScript.hpp"

namespace furrow {
namespace {

using testing::AudioFixture;

class SFXManagerScriptTest : public AudioFixture {
protected:
    SFXManagerScriptTest() {
        // Valid indexes run from 0 to 20, and each name carries its index so that the log shows
        // which one played.
        for (int i = 0; i < 21; ++i) clips.push_back(Clip("sfx/" + std::to_string(i), 0.5f));
        build = [this](Scene& s) {
            GameObject& holder = s.CreateObject("SFX");
            holder.tag = "SFXManager";
            source = &holder.AddComponent<AudioSource>();
            sfx = &holder.AddComponent<SFXManagerScript>();
            sfx->sfxClips = clips;
        };
        Load();
    }
    GameObject& Holder() const { return *engine.activeScene()->FindWithTag("SFXManager"); }

    std::vector<const AudioClip*> clips;
    AudioSource* source = nullptr;
    SFXManagerScript* sfx = nullptr;
};

TEST_F(SFXManagerScriptTest, AMessageByTagPlaysTheRequestedIndexOnTheSource) {
    // Takes the first, a middle and the last index. No frames run between them, yet each request
    // is logged as started.
    for (int index : {0, 16, 20}) {
        Holder().SendMessage("PlaySFX", std::to_string(index));
        EXPECT_EQ(source->clip, clips[size_t(index)]) << index;
        EXPECT_TRUE(source->isPlaying()) << index;
    }
    EXPECT_EQ(log.started, (std::vector<std::string>{"sfx/0", "sfx/16", "sfx/20"}));
}

TEST_F(SFXManagerScriptTest, OneVoiceANewEffectCutsTheOneStillSounding) {
    sfx->PlaySFX(10);
    Frames(1);
    sfx->PlaySFX(5);
    sfx->PlaySFX(16);  // two in one frame: only the second is heard
    EXPECT_EQ(source->clip, clips[16]);
    ASSERT_EQ(log.voices.size(), 3u);
    EXPECT_EQ(log.voices[0], log.voices[1]);
    EXPECT_EQ(log.voices[1], log.voices[2]) << "each effect replaces the last on the one voice";
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    // With the frame just run, three quarter-second frames have passed since the effect began,
    // more than its half second.
    Frames(2);  // 0.5 s after it began, the click is over
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SFXManagerScriptTest, AnIndexOutsideTheListPlaysNothing) {
    sfx->PlaySFX(2);
    // 21 is one past the last index and -1 lies below the first. Both are ignored, and the source
    // keeps the clip it had.
    for (const char* index : {"21", "-1"}) Holder().SendMessage("PlaySFX", index);
    EXPECT_EQ(source->clip, clips[2]);
    EXPECT_EQ(log.started, std::vector<std::string>{"sfx/2"});
}

}  // namespace
}  // namespace furrow
