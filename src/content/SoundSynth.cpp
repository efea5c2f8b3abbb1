/*
 * Builds the game's sounds as 16-bit samples from oscillators and filtered noise. A maker function
 * creates an empty Mix, adds tones and noise to its float buffer at chosen start times, may wobble
 * the whole with Tremolo, and ends with Finish, which scales the buffer and turns it into an
 * AudioClip. Tunes go the same way, with Melody and Tune laying the notes out in time. The table
 * in Makers ties each clip name to its maker, and the SoundSynth functions list, make or register
 * clips from that table.
 */
#include "content/SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

namespace furrow {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTau = 2 * std::numbers::pi;

enum class Wave { Sine, Square, Triangle, Saw };

// `phase` counts cycles, not radians, and may grow without limit: only its fraction matters, so
// 2.25 reads the same point as 0.25. Square and Saw stay within 0.6 and 0.7 where Sine and
// Triangle reach 1, so equal `amp` values do not give equal peaks.
double Oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTau * p);
        case Wave::Square:
            return p < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle:
            // Falls from 1 to -1 in the first half of the cycle and climbs back in the second: p =
            // 0.25 gives 4 * 0.25 - 1 = 0.
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::Saw:
            return (2 * p - 1) * 0.7;
    }
    return 0;
}

// Equal temperament: twelve semitones double the frequency, so 12 gives 880 Hz, 3 about 523 Hz and
// -12 gives 220 Hz.
double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Samples as floats while a sound is put together.
class Mix {
public:
    std::vector<float> s;

    // A tone gliding from f0 to f1 Hz, with a short attack and an exponential fade (`decay`
    // seconds to fall to a third; 0 holds it).
    void Tone(double start, double length, double f0, double f1, Wave wave, double amp, double decay = 0,
              double attack = 0.005) {
        const size_t a = Index(start), n = size_t(length * kRate);
        // The buffer has to grow before the loop, because the writes to s[a + i] are not
        // bounds-checked.
        Ensure(a + n);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate, u = double(i) / double(n);
            // Summed sample by sample because the frequency changes on the way: multiplying the
            // current frequency by the time would end a glide at the wrong pitch.
            phase += (f0 + (f1 - f0) * u) / kRate;
            // Ramps up over `attack` and down over the last 0.01 s, so that even a tone without
            // decay starts and stops near zero and does not click. A 0.03 s tone with the default
            // attack is at full level from 0.005 to 0.02 s. The floor of 1e-4 keeps an attack of 0
            // from dividing by zero.
            double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::min(1.0, (length - t) / 0.01);
            if (decay > 0) env *= std::exp(-t / decay);
            // Added to what is already there, so sounds that overlap in time are layered. The sum
            // may pass 1; Finish scales it back.
            s[a + i] += float(amp * env * Oscillator(wave, phase));
        }
    }

    // Noise through a one-pole low-pass (`smooth` near 1 is darker), fading like Tone.
    void Noise(double start, double length, double amp, double smooth, double decay, uint32_t seed,
               double attack = 0.002) {
        const size_t a = Index(start), n = size_t(length * kRate);
        Ensure(a + n);
        // The multiplication spreads small seeds over the 32 bits, and the + 1 gives seed 0 a
        // non-zero state, since the xorshift steps below would stay at 0 for ever. A fixed seed
        // repeats the same noise on each run.
        uint32_t x = seed * 2654435761u + 1;
        double low = 0;
        for (size_t i = 0; i < n; ++i) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            const double white = double(x) / 4294967296.0 * 2 - 1;
            // Each output keeps the share `smooth` of the one before it, which evens out fast
            // changes and so removes the high frequencies.
            low = low * smooth + white * (1 - smooth);
            const double t = double(i) / kRate;
            double env = std::min(1.0, t / attack) * std::min(1.0, (length - t) / 0.01);
            if (decay > 0) env *= std::exp(-t / decay);
            // The low-pass makes the noise quieter as `smooth` rises, and dividing by 1 - smooth
            // makes up for it: 0.5 gives a gain of 2, 0.93 about 14. The floor of 0.02 caps the
            // gain at 50, which takes effect for the 0.985 in Thunder.
            s[a + i] += float(amp * env * low / std::max(1 - smooth, 0.02) * 0.35);
        }
    }

    // Multiplies by a slow wobble (rustling leaves, bubbling water).
    void Tremolo(double rateHz, double depth) {
        // Acts on the whole buffer as it stands, so call it after the sounds it should shape;
        // later ones stay steady. The factor swings between 1 and 1 - depth: a depth of 0.6 gives
        // 1 down to 0.4.
        for (size_t i = 0; i < s.size(); ++i)
            s[i] *= float(1 - depth * 0.5 * (1 + std::sin(kTau * rateHz * double(i) / kRate)));
    }

    // Scaled so the loudest sample reaches `peak` of full scale.
    AudioClip Finish(const std::string& name, double peak = 0.7) const {
        // Starting just above zero keeps a silent mix from dividing by zero. Because the loudest
        // sample sets the scale, the `amp` values within one Mix count only in relation to each
        // other, and `peak` decides the level of the clip.
        float top = 1e-6f;
        for (float v : s) top = std::max(top, std::fabs(v));
        AudioClip clip;
        clip.name = name;
        clip.samples.resize(s.size());
        // At the default peak the loudest sample becomes 0.7 * 32767, about 22937. The clamp keeps
        // the conversion within int16_t even for a `peak` above 1.
        for (size_t i = 0; i < s.size(); ++i)
            clip.samples[i] = int16_t(std::lround(std::clamp(double(s[i]) / top * peak, -1.0, 1.0) * 32767));
        return clip;
    }

private:
    // A negative start is moved to 0, as converting a negative double to size_t is undefined.
    static size_t Index(double t) { return size_t(std::max(t, 0.0) * kRate); }
    // Grows the buffer with silence and never shrinks it, so a short sound added late leaves a
    // longer one whole.
    void Ensure(size_t n) {
        if (s.size() < n) s.resize(n, 0);
    }
};

// A few notes in sequence: semitones from A4 and lengths in beats.
struct Note {
    int pitch;
    double beats;
};
// Marks a rest in Note::pitch. Melody compares it before transposing, so a transposed tune keeps
// its rests.
constexpr int kRest = 1000;

// Plays the notes one after another from time 0. Each is a Tone with f0 equal to f1, so its pitch
// stays constant.
void Melody(Mix& m, const std::vector<Note>& notes, double beat, Wave wave, double amp, double decay,
            int transpose = 0) {
    double t = 0;
    for (const Note& n : notes) {
        if (n.pitch != kRest) {
            const double f = NoteHz(n.pitch + transpose);
            // The tone fills 95% of its slot, and the gap keeps repeated notes apart: one beat of
            // 0.25 s sounds for 0.2375 s.
            m.Tone(t, n.beats * beat * 0.95, f, f, wave, amp, decay);
        }
        // Outside the `if`, so that a rest moves the time on as well. A rest at the very end adds
        // no samples.
        t += n.beats * beat;
    }
}

// ---- sound effects, by the moment they belong to ----

AudioClip PickOnRock() {  // 0: a hard, ringing clink
    Mix m;
    m.Noise(0, 0.05, 0.8, 0.2, 0.01, 1);
    // The two sines are not in a whole-number ratio (2630 to 1850 is about 1.42), which is what
    // makes the ring sound metallic and not like a note.
    m.Tone(0, 0.35, 1850, 1800, Wave::Sine, 0.5, 0.07);
    m.Tone(0, 0.3, 2630, 2600, Wave::Sine, 0.3, 0.05);
    return m.Finish("sfx/0");
}
AudioClip HoeInSoil() {  // 1: a dull thud in soft ground
    Mix m;
    m.Noise(0, 0.18, 1.0, 0.93, 0.05, 2);
    m.Tone(0, 0.15, 140, 70, Wave::Sine, 0.7, 0.05);
    return m.Finish("sfx/1");
}
AudioClip Pickup() {  // 2: a bright rising pop
    Mix m;
    m.Tone(0, 0.06, NoteHz(15), NoteHz(15), Wave::Square, 0.4, 0.05);
    m.Tone(0.06, 0.12, NoteHz(22), NoteHz(22), Wave::Square, 0.4, 0.06);
    return m.Finish("sfx/2", 0.5);
}
AudioClip SoftBlip(const char* name, int pitch) {  // 3, 4, 7: spare blips
    Mix m;
    m.Tone(0, 0.1, NoteHz(pitch), NoteHz(pitch), Wave::Triangle, 0.5, 0.04);
    return m.Finish(name, 0.4);
}
AudioClip Coins() {  // 5: the ring of coins
    Mix m;
    // Two strikes 0.07 s apart, the second four semitones higher. Each has a quieter partial an
    // octave above it: 27 with 39, then 31 with 43.
    for (int i = 0; i < 2; ++i) {
        m.Tone(0.07 * i, 0.4, NoteHz(27 + 4 * i), NoteHz(27 + 4 * i), Wave::Sine, 0.5, 0.1);
        m.Tone(0.07 * i, 0.3, NoteHz(39 + 4 * i), NoteHz(39 + 4 * i), Wave::Sine, 0.2, 0.05);
    }
    m.Noise(0, 0.03, 0.3, 0.1, 0.01, 5);
    return m.Finish("sfx/5");
}
AudioClip BoxOpens() {  // 6: a wooden lid, knock and creak
    Mix m;
    m.Noise(0, 0.06, 0.8, 0.85, 0.02, 6);
    m.Tone(0, 0.08, 220, 180, Wave::Triangle, 0.5, 0.03);
    // The creak begins at 0.08 s, just as the tone of the knock ends.
    m.Tone(0.08, 0.3, 300, 420, Wave::Saw, 0.15, 0.15);
    return m.Finish("sfx/6", 0.6);
}
AudioClip ToolCharge() {  // 8: power gathering
    Mix m;
    // With no decay given, both glides hold their level up to the final ramp. The sine runs an
    // octave above the saw throughout.
    m.Tone(0, 0.5, 180, 760, Wave::Saw, 0.35);
    m.Tone(0, 0.5, 360, 1520, Wave::Sine, 0.2);
    return m.Finish("sfx/8", 0.55);
}
AudioClip Watering() {  // 9: a splash on dry ground
    Mix m;
    m.Noise(0, 0.45, 1.0, 0.55, 0.15, 9, 0.02);
    m.Tone(0.02, 0.12, 900, 500, Wave::Sine, 0.2, 0.04);
    return m.Finish("sfx/9", 0.6);
}
AudioClip AxeChop() {  // 10: a blade biting wood
    Mix m;
    m.Noise(0, 0.12, 1.0, 0.7, 0.03, 10);
    m.Tone(0, 0.15, 330, 260, Wave::Triangle, 0.6, 0.04);
    return m.Finish("sfx/10");
}
AudioClip TreeCreaks() {  // 11: the trunk giving way
    Mix m;
    m.Tone(0, 0.9, 170, 85, Wave::Saw, 0.4);
    // Stays 3 Hz above the first saw all the way down, so the two beat against each other three
    // times a second.
    m.Tone(0, 0.9, 173, 88, Wave::Saw, 0.3);
    m.Tremolo(11, 0.6);
    return m.Finish("sfx/11", 0.6);
}
AudioClip TreeLands() {  // 12: the heavy fall
    Mix m;
    m.Tone(0, 0.6, 75, 45, Wave::Sine, 1.0, 0.2);
    m.Noise(0, 0.5, 0.8, 0.95, 0.15, 12);
    m.Noise(0.05, 0.4, 0.3, 0.6, 0.1, 13);
    return m.Finish("sfx/12", 0.8);
}
AudioClip ShopOpens() {  // 13: a welcoming three-note chime
    Mix m;
    Melody(m, {{7, 1}, {10, 1}, {15, 2}}, 0.09, Wave::Sine, 0.5, 0.15);
    return m.Finish("sfx/13", 0.6);
}
AudioClip PanelOpens() {  // 14: two soft notes going up
    Mix m;
    Melody(m, {{-2, 1}, {3, 2}}, 0.08, Wave::Triangle, 0.5, 0.1);
    return m.Finish("sfx/14", 0.5);
}
AudioClip PanelCloses() {  // 15: the same, going down
    Mix m;
    Melody(m, {{3, 1}, {-2, 2}}, 0.08, Wave::Triangle, 0.5, 0.1);
    return m.Finish("sfx/15", 0.5);
}
AudioClip Click() {  // 16: a short tick
    Mix m;
    m.Tone(0, 0.03, 1400, 1000, Wave::Square, 0.5, 0.01);
    return m.Finish("sfx/16", 0.4);
}
AudioClip Plop() {  // 17: something set down
    Mix m;
    m.Tone(0, 0.14, 620, 260, Wave::Sine, 0.7, 0.05);
    m.Noise(0, 0.04, 0.2, 0.8, 0.01, 17);
    return m.Finish("sfx/17", 0.6);
}
AudioClip Refill() {  // 18: water bubbling into the can
    Mix m;
    // i * 5 % 7 runs through 0, 5, 3, 1, 6, 4, 2, so the bubbles start at scattered pitches from
    // 350 to 710 Hz while their end pitches climb from 700 to 1180 Hz. Each one starts where the
    // last one stops.
    for (int i = 0; i < 7; ++i)
        m.Tone(0.07 * i, 0.07, 350 + 60 * (i * 5 % 7), 700 + 80 * i, Wave::Sine, 0.45, 0.03);
    m.Noise(0, 0.5, 0.25, 0.6, 0.3, 18);
    return m.Finish("sfx/18", 0.6);
}
AudioClip Alert() {  // 19: a ping that asks for a look
    Mix m;
    m.Tone(0, 0.35, NoteHz(12), NoteHz(12), Wave::Sine, 0.6, 0.1);
    m.Tone(0.1, 0.35, NoteHz(19), NoteHz(19), Wave::Sine, 0.5, 0.1);
    return m.Finish("sfx/19", 0.6);
}
AudioClip Rustle() {  // 20: shaken leaves
    Mix m;
    m.Noise(0, 0.6, 1.0, 0.3, 0.25, 20, 0.04);
    m.Tremolo(23, 0.7);
    return m.Finish("sfx/20", 0.5);
}

// ---- ambience ----

AudioClip Rain() {  // loops: steady hiss with a soft start and end so the seam is quiet
    Mix m;
    // A decay of 0 keeps the hiss level. The second layer needs a seed of its own; with the same
    // one, both would filter the same noise.
    m.Noise(0, 3.0, 1.0, 0.5, 0, 30, 0.05);
    m.Noise(0, 3.0, 0.5, 0.9, 0, 31, 0.05);
    return m.Finish("sfx/rain", 0.4);
}
AudioClip Thunder() {
    Mix m;
    m.Noise(0, 0.4, 1.0, 0.6, 0.1, 40);
    m.Noise(0.1, 2.8, 1.0, 0.985, 0.9, 41, 0.1);
    m.Tone(0.1, 2.0, 55, 35, Wave::Sine, 0.4, 0.6);
    return m.Finish("sfx/thunder", 0.8);
}
AudioClip Crickets() {
    Mix m;
    for (int chirp = 0; chirp < 6; ++chirp)
        for (int pulse = 0; pulse < 4; ++pulse)
            m.Tone(0.42 * chirp + 0.035 * pulse + (chirp % 2) * 0.05, 0.025, 4400, 4400, Wave::Sine, 0.4,
                   0.01);
    // Even at zero amplitude a Tone grows the buffer: the last pulse ends at 2.28 s, and this
    // stretches the clip to 2.61 s.
    m.Tone(2.6, 0.01, 4400, 4400, Wave::Sine, 0.0);  // a pause before the loop comes round
    return m.Finish("sfx/crickets", 0.35);
}

// ---- seasonal tunes: a melody over a bass line, each repeated twice ----

AudioClip Tune(const std::string& name, const std::vector<Note>& melody, const std::vector<Note>& bass,
               double beat, Wave lead, double leadDecay, int transpose) {
    Mix m;
    double length = 0;
    // The melody alone, rests included, sets the length of a pass.
    for (const Note& n : melody) length += n.beats * beat;
    for (int pass = 0; pass < 2; ++pass) {
        // Melody always starts at time 0, so each pass is rendered into a Mix of its own and then
        // added at its offset.
        Mix part;
        Melody(part, melody, beat, lead, 0.5, leadDecay, transpose);
        // The bass sits two octaves below its written pitches, and its decay of 0 holds the long
        // notes.
        Melody(part, bass, beat, Wave::Triangle, 0.45, 0, transpose - 24);
        // Extends the mix to the end of this pass, which keeps a closing rest that added no
        // samples to `part`.
        m.s.resize(std::max(m.s.size(), size_t((pass + 1) * length * kRate) + 1), 0);
        const size_t offset = size_t(pass * length * kRate);
        // The second bound drops whatever runs past the end of the melody.
        for (size_t i = 0; i < part.s.size() && offset + i < m.s.size(); ++i) m.s[offset + i] += part.s[i];
    }
    return m.Finish(name, 0.6);
}

AudioClip SummerTune() {  // bright and bouncing, C major
    const std::vector<Note> melody = {{3, 1},  {7, 1}, {10, 1}, {7, 1},  {8, 1},  {7, 0.5}, {5, 0.5},
                                      {3, 2},  {5, 1}, {8, 1},  {12, 1}, {10, 1}, {8, 1},   {7, 1},
                                      {5, 2},  {3, 1}, {7, 1},  {10, 1}, {15, 1}, {14, 1},  {12, 1},
                                      {10, 2}, {8, 1}, {7, 1},  {5, 1},  {2, 1},  {3, 4}};
    const std::vector<Note> bass = {{3, 2}, {10, 2}, {8, 2}, {3, 2}, {5, 2}, {12, 2}, {10, 2}, {5, 2},
                                    {3, 2}, {10, 2}, {8, 2}, {5, 2}, {8, 2}, {10, 2}, {3, 4}};
    // 32 beats of 0.25 s make a pass of 8 s, so the clip lasts 16 s.
    return Tune("music/Summer", melody, bass, 0.25, Wave::Square, 0.3, 0);
}
AudioClip MonsoonTune() {  // slower, in a minor key, with plucked notes like dripping water
    const std::vector<Note> melody = {{0, 1},  {3, 1}, {7, 1.5}, {5, 0.5}, {3, 1},   {2, 1},   {0, 2},
                                      {-2, 1}, {2, 1}, {5, 1.5}, {3, 0.5}, {2, 1},   {0, 1},   {-2, 2},
                                      {0, 1},  {3, 1}, {7, 1},   {10, 1},  {8, 1.5}, {7, 0.5}, {5, 2},
                                      {3, 1},  {2, 1}, {-2, 1},  {2, 1},   {0, 4}};
    const std::vector<Note> bass = {{0, 4}, {-4, 4}, {-2, 4}, {-5, 4}, {0, 4}, {-4, 4}, {-2, 4}, {0, 4}};
    // The -2 lowers melody and bass together by two semitones.
    return Tune("music/Monsoon", melody, bass, 0.33, Wave::Triangle, 0.25, -2);
}
AudioClip WinterTune() {  // sparse bells over long low notes
    const std::vector<Note> melody = {{8, 2},  {12, 1}, {15, 1}, {13, 2}, {12, 2}, {kRest, 1}, {10, 1},
                                      {8, 2},  {12, 2}, {10, 1}, {8, 1},  {7, 2},  {8, 4},     {15, 2},
                                      {13, 1}, {12, 1}, {10, 2}, {12, 2}, {8, 2},  {7, 2},     {8, 4}};
    const std::vector<Note> bass = {{-4, 8}, {1, 8}, {-4, 8}, {3, 4}, {-4, 4}, {-4, 8}};
    return Tune("music/Winter", melody, bass, 0.3, Wave::Sine, 0.5, 0);
}

using Maker = std::function<AudioClip()>;

const std::map<std::string, Maker>& Makers() {
    // Built on first use and kept until the program ends, so references to it stay valid. A key
    // must equal the name its maker passes to Finish, since ClipNames reports the keys while the
    // clips carry their own names. The order is that of the text: "sfx/10" comes before "sfx/2".
    static const std::map<std::string, Maker> makers = {
        {"sfx/0", PickOnRock},
        {"sfx/1", HoeInSoil},
        {"sfx/2", Pickup},
        {"sfx/3", [] { return SoftBlip("sfx/3", 10); }},
        {"sfx/4", [] { return SoftBlip("sfx/4", 14); }},
        {"sfx/5", Coins},
        {"sfx/6", BoxOpens},
        {"sfx/7", [] { return SoftBlip("sfx/7", 17); }},
        {"sfx/8", ToolCharge},
        {"sfx/9", Watering},
        {"sfx/10", AxeChop},
        {"sfx/11", TreeCreaks},
        {"sfx/12", TreeLands},
        {"sfx/13", ShopOpens},
        {"sfx/14", PanelOpens},
        {"sfx/15", PanelCloses},
        {"sfx/16", Click},
        {"sfx/17", Plop},
        {"sfx/18", Refill},
        {"sfx/19", Alert},
        {"sfx/20", Rustle},
        {"sfx/rain", Rain},
        {"sfx/thunder", Thunder},
        {"sfx/crickets", Crickets},
        {"music/Summer", SummerTune},
        {"music/Monsoon", MonsoonTune},
        {"music/Winter", WinterTune},
    };
    return makers;
}

}  // namespace

std::vector<std::string> SoundSynth::ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers()) names.push_back(name);
    return names;
}

AudioClip SoundSynth::Make(const std::string& name) {
    const auto& makers = Makers();
    auto it = makers.find(name);
    if (it == makers.end()) {
        AudioClip empty;
        empty.name = name;
        return empty;
    }
    // Nothing is cached: the clip is computed again on each call.
    return it->second();
}

void SoundSynth::AddClips(Assets& assets) {
    for (const auto& [name, maker] : Makers()) assets.sounds.Add(maker());
}

}  // namespace furrow
