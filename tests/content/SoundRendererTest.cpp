// Rendering: the same samples from the same description, loud to the sound's own peak and never
// clipped, tracks exactly as long as said before they are made, loops closed, work that can stop, and
// a track made in slices of any size sample for sample the track made whole.
#include "content/SoundRenderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/NoteText.hpp"
#include "platform/AudioClip.hpp"

namespace furrow {
namespace {

// Samples are widened to int before abs, so -32768 counts as 32768, which int16_t could not hold.
// An empty list gives 0, just as silence does, so a test of silence has to look at the size too.
int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// A text that does not parse fails the test with the parser's message but does not stop it, so the
// caller goes on with whatever notes were filled in.
std::vector<NoteEvent> Notes(const char* text) {
    std::vector<NoteEvent> notes;
    std::string error;
    EXPECT_TRUE(NoteText::Parse(text, notes, error)) << error;
    return notes;
}

// The keys are what a part's instrument name is matched against, so they have to stay the names
// Piece uses. The pluck leaves its voice at the default, and the bell asks for another.
SoundRenderer::Instruments TwoInstruments() {
    InstrumentSound pluck;
    pluck.partials = {1, 0.5f, 0.25f};
    pluck.damping = 3;
    pluck.envelope = {0.003f, 0.5f, 0, 0.1f};
    InstrumentSound bell;
    bell.voice = InstrumentSound::Voice::Bell;
    bell.envelope = {0.002f, 1, 0, 0.3f};
    return {{"pluck", pluck}, {"bell", bell}};
}

// A short piece: a melody, chords, echo and reverb.
MusicTrack Piece() {
    MusicTrack t;
    t.name = "music/Test";
    t.tempo = 120;
    t.tail = 1;
    // A length holds for the notes after it until another is given. Three halves make 1.5 beats,
    // then C6, the rest and the four repeated notes take one beat apiece: 7.5 beats against the
    // bell's 6.
    t.parts = {{"pluck", 0, Notes("C5:1/2 E5 G5 C6:1 r:1 [A4 C5]x2"), 0.8f, 0.3f, 0.3f},
               {"bell", 0, Notes("C4+E4+G4:4 A3+C4+E4:2"), 0.4f, 0, 0.5f}};
    return t;
}

EffectSound Splash() {
    EffectSound e;
    e.name = "sfx/test";
    e.peak = 0.5f;
    SoundLayer noise;
    noise.kind = SoundLayer::Kind::Noise;
    noise.length = 0.3f;
    noise.lowpass = 2000;
    noise.envelope.decay = 0.1f;
    SoundLayer drops;
    drops.length = 0.04f;
    drops.from = 1200;
    drops.to = 700;
    drops.scatter = 5;
    drops.over = 0.25f;
    drops.pitchSpread = 4;
    // Tests reach into this order by index: layer 0 is the noise, layer 1 the scattered drops.
    e.layers = {noise, drops};
    e.space.reverb = 0.2f;
    return e;
}

TEST(SoundRendererTest, TheSameDescriptionGivesTheSameSamples) {
    // Two renderers built apart, so the equal samples cannot come from something one object
    // remembered.
    const SoundRenderer a(TwoInstruments()), b(TwoInstruments());
    EXPECT_EQ(a.Track(Piece()), b.Track(Piece()));
    EXPECT_EQ(a.Effect(Splash()), b.Effect(Splash()));
    EffectSound reseeded = Splash();
    reseeded.layers[1].seed = 2;
    EXPECT_NE(a.Effect(reseeded), a.Effect(Splash())) << "the seed places the drops";
}

TEST(SoundRendererTest, SoundsReachTheirPeakAndNeverClip) {
    const SoundRenderer r(TwoInstruments());
    const std::vector<int16_t> track = r.Track(Piece());
    // Piece names no peak of its own, so the level here is the one a track gets without asking:
    // 0.6 * 32767 is about 19660, with 2 steps either way for rounding.
    EXPECT_NEAR(Peak(track), 0.6 * 32767, 2);
    EffectSound loud = Splash();
    loud.layers[0].level = 4;
    loud.layers[1].level = 4;
    EXPECT_NEAR(Peak(r.Effect(loud)), 0.5 * 32767, 2) << "however loud its layers are";
}

TEST(SoundRendererTest, ATrackIsAsLongAsItsNotesAndTailSaid) {
    const SoundRenderer r(TwoInstruments());
    const MusicTrack piece = Piece();
    // The pluck's 7.5 beats (the longer part) at 120 a minute, and a second of tail.
    EXPECT_EQ(SoundRenderer::TrackFrames(piece), size_t(4.75 * AudioClip::kSampleRate));
    // The first figure comes from a static call that is given no instruments, so it rests on the
    // notes, the tempo and the tail alone. The rendered track has to agree with it to the sample.
    EXPECT_EQ(r.Track(piece).size(), SoundRenderer::TrackFrames(piece));
}

TEST(SoundRendererTest, ALoopIsShortenedByItsFadeAndItsEndRunsIntoItsStart) {
    const SoundRenderer r(TwoInstruments());
    EffectSound hum;
    SoundLayer tone;
    tone.length = 2;
    tone.envelope = {0.0005f, 0, 0, 0.001f};
    tone.from = tone.to = 330;
    hum.layers = {tone};
    hum.loopFade = 0.5f;
    const std::vector<int16_t> loop = r.Effect(hum);
    // Two seconds of tone less the half second of fade leave 1.5 seconds.
    ASSERT_EQ(loop.size(), size_t(1.5 * AudioClip::kSampleRate));
    // The largest step between neighbouring samples is the yardstick for the seam. A jump from the
    // last sample back to the first that is no larger than this is no sharper than the tone
    // itself.
    int steepest = 0;
    for (size_t i = 1; i < loop.size(); ++i)
        steepest = std::max(steepest, std::abs(int(loop[i]) - int(loop[i - 1])));
    EXPECT_LE(std::abs(int(loop.front()) - int(loop.back())), steepest)
        << "no click where the loop comes round";
    // With no fade nothing is folded over, and the full two seconds come back.
    hum.loopFade = 0;
    const std::vector<int16_t> open = r.Effect(hum);
    EXPECT_EQ(open.size(), size_t(2 * AudioClip::kSampleRate));
}

TEST(SoundRendererTest, AnInstrumentNotThereIsSilentAndNothingIsSilenceAtFullScale) {
    const SoundRenderer r(TwoInstruments());
    MusicTrack t = Piece();
    // No instrument has this name. The length still follows from the notes, while bringing the
    // sound up to its peak finds nothing to measure and must leave zeros.
    for (MusicPart& p : t.parts) p.instrument = "tuba";
    const std::vector<int16_t> silent = r.Track(t);
    EXPECT_EQ(silent.size(), SoundRenderer::TrackFrames(t));
    EXPECT_EQ(Peak(silent), 0);
}

// Every instrument's running state carried from sample to sample: chorus voices with vibrato and
// breath, a falling drum, a damped pluck and a bell, through the echo and the room.
TEST(SoundRendererTest, ATrackMadeInSlicesOfAnySizeIsTheTrackMadeWhole) {
    SoundRenderer::Instruments instruments = TwoInstruments();
    InstrumentSound pad;
    pad.partials = {1, 0.3f, 0.2f, 0.1f};
    pad.voices = 3;
    pad.detune = 12;
    pad.vibratoRate = 5;
    pad.vibratoDepth = 20;
    pad.breath = 0.2f;
    pad.envelope = {0.2f, 0, 1, 0.5f};
    InstrumentSound drum;
    drum.drop = 7;
    drum.envelope = {0.001f, 0.1f, 0, 0.05f};
    // The names have to match those of the two parts added to the piece below, or these parts
    // would be silent and their state would go untested.
    instruments.emplace("pad", pad);
    instruments.emplace("drum", drum);
    MusicTrack piece = Piece();
    piece.parts.push_back({"pad", 0, Notes("C4+G4:3 A3+E4:3"), 0.5f, 0.4f, 0.6f});
    piece.parts.push_back({"drum", 0, Notes("C2:1/2 r C2 r C2:1/4 C2 C2:1/2"), 0.7f, 0.2f, 0.1f});
    const SoundRenderer r(instruments);
    const std::vector<int16_t> whole = r.Track(piece);
    ASSERT_EQ(whole.size(), SoundRenderer::TrackFrames(piece));
    // One sample at a time puts a break between every two samples, and 37 lets the breaks fall at
    // odd places within notes and echoes.
    for (size_t slice : {size_t(1), size_t(37), size_t(1000), size_t(44100)}) {
        const std::unique_ptr<ClipWork> work = r.TrackWork(piece);
        // Advance does the work and answers whether there is more, so the body stays empty. Take
        // comes after it has answered false.
        while (work->Advance(slice)) {
        }
        EXPECT_EQ(work->Take(), whole) << "in slices of " << slice << " samples";
    }
}

TEST(SoundRendererTest, ACancelledRenderStopsWithNothing) {
    const SoundRenderer r(TwoInstruments());
    // The flag is up before rendering begins. The result is then an empty list, not a track cut
    // short.
    const std::atomic<bool> cancelled{true};
    EXPECT_TRUE(r.Track(Piece(), &cancelled).empty());
}

}  // namespace
}  // namespace furrow
