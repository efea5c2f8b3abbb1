#include "content/SoundRenderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/NoteText.hpp"
#include "content/Reverb.hpp"
#include "platform/AudioClip.hpp"

namespace furrow {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kHighestPartial = 10000;  // Hz; partials above it would fold back as harsh tones
constexpr double kSoftestBright = 5000;    // Hz; bell modulators above it are made gentler
constexpr double kEndFade = 0.02;          // seconds faded at the very end of every sound

// One cycle of a sine in a table: the synthesis reads it millions of times a track.
class SineTable {
public:
    static constexpr size_t kSize = 4096;
    SineTable() {
        for (size_t i = 0; i <= kSize; ++i)
            table_[i] = float(std::sin(2 * std::numbers::pi * double(i) / kSize));
    }
    // sin(2 pi phase) for any phase.
    float operator()(double phase) const {
        const double p = (phase - std::floor(phase)) * kSize;
        const auto i = size_t(p);
        const float f = float(p - double(i));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

double Shape(SoundWave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case SoundWave::Sine:
            return Sine()(p);
        case SoundWave::Triangle:
            return 4 * std::fabs(p - 0.5) - 1;
        case SoundWave::Square:
            return p < 0.5 ? 0.6 : -0.6;
        case SoundWave::Saw:
            return (2 * p - 1) * 0.7;
    }
    return 0;
}

double MidiHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// The envelope's level `t` seconds into a sound held for `hold` seconds.
double Level(const SoundEnvelope& e, double t, double hold) {
    double level = 1;
    if (t < e.attack)
        level = t / e.attack;
    else if (e.decay > 0)
        level = e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
    if (t > hold) level *= std::max(0.0, 1 - (t - hold) / std::max<double>(e.release, 1e-3));
    return level;
}

// A small, fast generator of the same noise from the same seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : x_(seed * 2654435761u + 0x9E3779B9u) {
        if (x_ == 0) x_ = 1;
    }
    uint32_t Next() {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 17;
        x_ ^= x_ << 5;
        return x_;
    }
    // In [-1, 1).
    double White() { return double(Next()) / 2147483648.0 - 1; }
    // In [0, 1).
    double Unit() { return double(Next()) / 4294967296.0; }

private:
    uint32_t x_;
};

// The share of the new sample a one-pole low-pass takes at `hz`.
double PoleFor(double hz) {
    return 1 - std::exp(-2 * std::numbers::pi * hz / kRate);
}

size_t Sample(double seconds) {
    return size_t(std::max(0.0, seconds) * kRate);
}

void Ensure(std::vector<float>& s, size_t n) {
    if (s.size() < n) s.resize(n, 0);
}

// Echoes of `send`, each `feedback` of the one before, `delay` samples apart (the sound itself excluded).
std::vector<float> Echoes(const std::vector<float>& send, size_t delay, float feedback) {
    std::vector<float> wet(send.size(), 0);
    if (delay == 0) return wet;
    for (size_t i = delay; i < send.size(); ++i) wet[i] = (send[i - delay] + wet[i - delay]) * feedback;
    return wet;
}

void AddScaled(std::vector<float>& to, const std::vector<float>& from, float scale) {
    Ensure(to, from.size());
    for (size_t i = 0; i < from.size(); ++i) to[i] += from[i] * scale;
}

// Blends the last `fade` samples into the first ones and drops them, so the end runs into the start.
void CloseLoop(std::vector<float>& s, size_t fade) {
    if (fade == 0 || s.size() < 2 * fade) return;
    const size_t tail = s.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const float in = float(i) / float(fade);
        s[i] = s[i] * in + s[tail + i] * (1 - in);
    }
    s.resize(tail);
}

std::vector<int16_t> Finish(std::vector<float> s, float peak, bool fadeEnd) {
    if (fadeEnd) {
        const size_t fade = std::min(s.size(), Sample(kEndFade));
        for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
    }
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    const double scale = top > 1e-9f ? std::clamp<double>(peak, 0, 1) / top : 0;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(double(s[i]) * scale, -1.0, 1.0) * 32767));
    return out;
}

void ApplySpace(std::vector<float>& s, const SoundSpace& space) {
    if (space.echo > 0) {
        const std::vector<float> echoes = Echoes(s, Sample(space.echoTime), space.feedback);
        AddScaled(s, echoes, space.echo);
    }
    if (space.reverb > 0) AddScaled(s, Reverb::Process(s, space.room), space.reverb);
}

// A gentle, repeatable spread of loudness between notes, so a line does not sound typed in.
float Touch(size_t noteIndex, size_t partIndex) {
    uint32_t h = uint32_t(noteIndex * 2654435761u) ^ uint32_t(partIndex * 40503u + 17);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return 0.92f + 0.08f * float(h % 1000) / 1000.0f;
}

}  // namespace

void SoundRenderer::Note(std::vector<float>& out, size_t start, double hold, double hz, float level,
                         const InstrumentSound& in) const {
    const SoundEnvelope& e = in.envelope;
    const size_t n = Sample(hold + e.release);
    Ensure(out, start + n);
    const int voices = std::max(1, in.voices);
    const float perVoice = level / std::sqrt(float(voices));
    Noise breath(uint32_t(start) + 7);
    double low = 0;
    const double breathPole = PoleFor(1800);
    for (int v = 0; v < voices; ++v) {
        const double spread = voices > 1 ? (double(v) / (voices - 1) - 0.5) * 2 : 0;
        const double voiceHz = hz * std::pow(2.0, spread * in.detune / 1200);
        std::vector<double> phases(in.partials.size(), double(v) * 0.31);
        double modPhase = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            double f = voiceHz;
            if (in.vibratoDepth > 0)
                f *= std::pow(2.0, in.vibratoDepth / 1200 * std::min(1.0, t / 0.3) *
                                       Sine()(in.vibratoRate * t + 0.25 * v));
            if (in.drop != 0) f *= std::pow(2.0, in.drop * std::exp(-t / std::max(in.dropTime, 1e-3f)) / 12);
            double sample = 0;
            if (in.voice == InstrumentSound::Voice::Bell) {
                modPhase += f * in.ratio / kRate;
                phases[0] += f / kRate;
                // A fast modulator on a high note would fill the top with harsh, folded-back tones.
                const double index = in.index * std::exp(-t / std::max(in.indexDecay, 1e-3f)) *
                                     std::min(1.0, kSoftestBright / (f * in.ratio));
                sample = Sine()(phases[0] + index * Sine()(modPhase) / (2 * std::numbers::pi));
            } else {
                for (size_t k = 0; k < in.partials.size(); ++k) {
                    const double partialHz = f * double(k + 1);
                    phases[k] += partialHz / kRate;
                    if (partialHz > kHighestPartial || in.partials[k] == 0) continue;
                    const double fade = in.damping > 0 ? std::exp(-in.damping * double(k) * t) : 1;
                    sample += in.partials[k] * fade * Sine()(phases[k]);
                }
            }
            if (in.breath > 0 && v == 0) {
                low += (breath.White() - low) * breathPole;
                sample += in.breath * low * 3;
            }
            out[start + i] += float(sample * Level(e, t, hold) * perVoice);
        }
    }
}

void SoundRenderer::Notes(std::vector<float>& out, const std::vector<NoteEvent>& notes, double at,
                          double secondsPerBeat, double pitch, float level,
                          const std::string& instrument) const {
    const auto it = instruments_.find(instrument);
    if (it == instruments_.end()) return;
    for (size_t i = 0; i < notes.size(); ++i) {
        const NoteEvent& note = notes[i];
        const float touch = level * Touch(i, 0);
        for (int midi : note.pitches)
            Note(out, Sample(at + note.beat * secondsPerBeat), note.beats * secondsPerBeat,
                 MidiHz(midi) * pitch, touch / std::sqrt(float(note.pitches.size())), it->second);
    }
}

void SoundRenderer::Layer(std::vector<float>& out, const SoundLayer& l, double at, double pitch,
                          float level) const {
    const size_t start = Sample(at);
    const size_t n = Sample(l.length);
    const double hold = l.length - l.envelope.release;
    switch (l.kind) {
        case SoundLayer::Kind::Tone: {
            Ensure(out, start + n);
            double phase = 0;
            for (size_t i = 0; i < n; ++i) {
                const double t = double(i) / kRate, u = double(i) / double(n);
                double f = l.from * std::pow(double(l.to) / l.from, u) * pitch;  // an even glide to the ear
                if (l.vibratoDepth > 0) f *= std::pow(2.0, l.vibratoDepth / 1200 * Sine()(l.vibratoRate * t));
                phase += f / kRate;
                out[start + i] += float(level * Level(l.envelope, t, hold) * Shape(l.wave, phase));
            }
            break;
        }
        case SoundLayer::Kind::Noise: {
            Ensure(out, start + n);
            Noise noise(l.seed);
            const double lowPole = l.lowpass > 0 ? PoleFor(l.lowpass) : 1;
            const double highPole = l.highpass > 0 ? PoleFor(l.highpass) : 0;
            // Narrow bands are quieter; this keeps a layer's level meaning the same loudness.
            const double gain = 1 / std::sqrt(std::max(0.02, lowPole - highPole));
            double low1 = 0, low2 = 0, floor = 0;
            for (size_t i = 0; i < n; ++i) {
                const double t = double(i) / kRate;
                const double white = noise.White();
                low1 += (white - low1) * lowPole;
                low2 += (low1 - low2) * lowPole;
                floor += (low2 - floor) * highPole;
                double sample = (low2 - floor) * gain * 0.5;
                if (l.wobbleDepth > 0) sample *= 1 - l.wobbleDepth * 0.5 * (1 + Sine()(l.wobbleRate * t));
                out[start + i] += float(level * Level(l.envelope, t, hold) * sample);
            }
            break;
        }
        case SoundLayer::Kind::Notes:
            Notes(out, l.notes, at, 60.0 / std::max(l.tempo, 1.0f), pitch, level, l.instrument);
            break;
    }
}

std::vector<int16_t> SoundRenderer::Effect(const EffectSound& effect) const {
    std::vector<float> s;
    for (const SoundLayer& l : effect.layers) {
        Noise scatter(l.seed + 101);
        const int groups = std::max(1, l.scatter);
        for (int g = 0; g < groups; ++g) {
            double at = l.at, pitch = 1;
            float level = l.level;
            if (l.scatter > 0) {
                at += scatter.Unit() * l.over;
                pitch = std::pow(2.0, (scatter.Unit() * 2 - 1) * l.pitchSpread / 12);
                level *= float(1 - l.levelSpread * scatter.Unit());
            }
            for (int r = 0; r < std::max(1, l.repeat); ++r)
                Layer(s, l, at + r * double(l.every), pitch, level);
        }
    }
    ApplySpace(s, effect.space);
    CloseLoop(s, Sample(effect.loopFade));
    return Finish(std::move(s), effect.peak, effect.loopFade <= 0);
}

size_t SoundRenderer::TrackFrames(const MusicTrack& track) {
    float beats = 0;
    for (const MusicPart& part : track.parts) beats = std::max(beats, NoteText::End(part.notes));
    return Sample(beats * 60.0 / std::max(track.tempo, 1.0f) + track.tail);
}

std::vector<int16_t> SoundRenderer::Track(const MusicTrack& track, const std::atomic<bool>* cancelled) const {
    const size_t frames = TrackFrames(track);
    const double secondsPerBeat = 60.0 / std::max(track.tempo, 1.0f);
    std::vector<float> mix(frames, 0), echoSend(frames, 0), roomSend(frames, 0);
    for (size_t p = 0; p < track.parts.size(); ++p) {
        if (cancelled && cancelled->load(std::memory_order_relaxed)) return {};
        const MusicPart& part = track.parts[p];
        std::vector<float> line(frames, 0);
        Notes(line, part.notes, 0, secondsPerBeat, 1, part.level, part.instrument);
        line.resize(frames);
        AddScaled(mix, line, 1);
        AddScaled(echoSend, line, part.echo);
        AddScaled(roomSend, line, part.reverb);
    }
    const std::vector<float> echoes =
        Echoes(echoSend, Sample(track.echoBeats * secondsPerBeat), track.feedback);
    AddScaled(mix, echoes, 1);
    AddScaled(roomSend, echoes, 0.5f);
    AddScaled(mix, Reverb::Process(roomSend, track.room), 1);
    mix.resize(frames);
    return Finish(std::move(mix), track.peak, true);
}

}  // namespace furrow
