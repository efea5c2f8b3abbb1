#include "content/SoundRenderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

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

// Fades out the very end, so a sound never stops on a click.
void FadeEnd(std::vector<float>& s) {
    const size_t fade = std::min(s.size(), Sample(kEndFade));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
}

// The loudest of samples [from, to) and `top`.
float Top(const std::vector<float>& s, size_t from, size_t to, float top) {
    for (size_t i = from; i < to; ++i) top = std::max(top, std::fabs(s[i]));
    return top;
}

// What takes the loudest sample `top` to `peak` of full scale.
double PeakScale(float top, float peak) {
    return top > 1e-9f ? std::clamp<double>(peak, 0, 1) / top : 0;
}

// Samples [from, to) of `s` scaled into `out`.
void Quantize(const std::vector<float>& s, size_t from, size_t to, double scale, std::vector<int16_t>& out) {
    for (size_t i = from; i < to; ++i)
        out[i] = int16_t(std::lround(std::clamp(double(s[i]) * scale, -1.0, 1.0) * 32767));
}

std::vector<int16_t> Finish(std::vector<float> s, float peak, bool fadeEnd) {
    if (fadeEnd) FadeEnd(s);
    std::vector<int16_t> out(s.size());
    Quantize(s, 0, s.size(), PeakScale(Top(s, 0, s.size(), 0), peak), out);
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

// One note as an instrument is asked to play it: from sample `start`, held `hold` seconds, then
// released.
struct NoteCall {
    size_t start;
    double hold;
    double hz;
    float level;
};

// The notes (and each chord's notes) of a line, in the order they are added up.
std::vector<NoteCall> Calls(const std::vector<NoteEvent>& notes, double at, double secondsPerBeat,
                            double pitch, float level) {
    std::vector<NoteCall> calls;
    for (size_t i = 0; i < notes.size(); ++i) {
        const NoteEvent& note = notes[i];
        const float touch = level * Touch(i, 0);
        for (int midi : note.pitches)
            calls.push_back({Sample(at + note.beat * secondsPerBeat), note.beats * secondsPerBeat,
                             MidiHz(midi) * pitch, touch / std::sqrt(float(note.pitches.size()))});
    }
    return calls;
}

// One voice of one note, added to a sound a stretch of samples at a time; what runs on from sample
// to sample (the partials' phases, the breath's noise) is kept between stretches.
class NoteVoice {
public:
    static int Count(const InstrumentSound& in) { return std::max(1, in.voices); }

    NoteVoice(const InstrumentSound& in, const NoteCall& call, int voice)
        : in_(&in),
          start_(call.start),
          length_(Sample(call.hold + in.envelope.release)),
          hold_(call.hold),
          perVoice_(call.level / std::sqrt(float(Count(in)))),
          voice_(voice),
          phases_(in.partials.size(), double(voice) * 0.31),
          breath_(uint32_t(call.start) + 7) {
        const int voices = Count(in);
        const double spread = voices > 1 ? (double(voice) / (voices - 1) - 0.5) * 2 : 0;
        voiceHz_ = call.hz * std::pow(2.0, spread * in.detune / 1200);
    }
    bool Done() const { return at_ == length_; }
    // Adds up to `count` more samples of the voice to `out` (grown to hold the note); answers how many.
    size_t Add(std::vector<float>& out, size_t count) {
        Ensure(out, start_ + length_);
        const size_t from = at_, to = at_ + std::min(count, length_ - at_);
        for (; at_ < to; ++at_) out[start_ + at_] += Next();
        return to - from;
    }

private:
    // The voice's sample at at_.
    float Next() {
        const InstrumentSound& in = *in_;
        const double t = double(at_) / kRate;
        double f = voiceHz_;
        if (in.vibratoDepth > 0)
            f *= std::pow(2.0, in.vibratoDepth / 1200 * std::min(1.0, t / 0.3) *
                                   Sine()(in.vibratoRate * t + 0.25 * voice_));
        if (in.drop != 0) f *= std::pow(2.0, in.drop * std::exp(-t / std::max(in.dropTime, 1e-3f)) / 12);
        double sample = 0;
        if (in.voice == InstrumentSound::Voice::Bell) {
            modPhase_ += f * in.ratio / kRate;
            phases_[0] += f / kRate;
            // A fast modulator on a high note would fill the top with harsh, folded-back tones.
            const double index = in.index * std::exp(-t / std::max(in.indexDecay, 1e-3f)) *
                                 std::min(1.0, kSoftestBright / (f * in.ratio));
            sample = Sine()(phases_[0] + index * Sine()(modPhase_) / (2 * std::numbers::pi));
        } else {
            for (size_t k = 0; k < in.partials.size(); ++k) {
                const double partialHz = f * double(k + 1);
                phases_[k] += partialHz / kRate;
                if (partialHz > kHighestPartial || in.partials[k] == 0) continue;
                const double fade = in.damping > 0 ? std::exp(-in.damping * double(k) * t) : 1;
                sample += in.partials[k] * fade * Sine()(phases_[k]);
            }
        }
        if (in.breath > 0 && voice_ == 0) {
            low_ += (breath_.White() - low_) * breathPole_;
            sample += in.breath * low_ * 3;
        }
        return float(sample * Level(in.envelope, t, hold_) * perVoice_);
    }

    const InstrumentSound* in_;
    size_t start_, length_;
    double hold_;
    float perVoice_;
    int voice_;
    double voiceHz_ = 0;
    std::vector<double> phases_;
    double modPhase_ = 0;
    Noise breath_;
    double low_ = 0;
    const double breathPole_ = PoleFor(1800);
    size_t at_ = 0;
};

// Adds a whole note, voice after voice.
void Note(std::vector<float>& out, const NoteCall& call, const InstrumentSound& in) {
    for (int v = 0; v < NoteVoice::Count(in); ++v) NoteVoice(in, call, v).Add(out, SIZE_MAX);
}

}  // namespace

void SoundRenderer::Notes(std::vector<float>& out, const std::vector<NoteEvent>& notes, double at,
                          double secondsPerBeat, double pitch, float level,
                          const std::string& instrument) const {
    const auto it = instruments_.find(instrument);
    if (it == instruments_.end()) return;
    for (const NoteCall& call : Calls(notes, at, secondsPerBeat, pitch, level)) Note(out, call, it->second);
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

namespace {

// A track made a stretch at a time, in the order a whole render goes: each part's notes into a line
// of its own, the line into the mix and the echo's and room's sends; then the echoes, the room and
// the scaling to the track's peak. Each step adds the same numbers in the same order as the whole.
class TrackSlices final : public ClipWork {
public:
    TrackSlices(MusicTrack track, SoundRenderer::Instruments instruments)
        : track_(std::move(track)),
          instruments_(std::move(instruments)),
          frames_(SoundRenderer::TrackFrames(track_)),
          secondsPerBeat_(60.0 / std::max(track_.tempo, 1.0f)) {}

    bool Advance(size_t samples) override {
        size_t done = 0;
        while (done < samples && stage_ != Stage::Done) done += std::max<size_t>(1, Step(samples - done));
        return stage_ != Stage::Done;
    }
    std::vector<int16_t> Take() override { return std::move(out_); }

private:
    enum class Stage { Start, Notes, Line, Echoes, Room, RoomIntoMix, Top, Quantize, Done };

    // One stretch of at most `count` samples of the stage at hand; answers how many.
    size_t Step(size_t count) {
        switch (stage_) {
            case Stage::Start:
                Start();
                return 0;
            case Stage::Notes:
                return NoteStep(count);
            case Stage::Line:
                return Pass(
                    count, [this](size_t i) { LineIntoSends(i); }, [this] { EndPart(); });
            case Stage::Echoes:
                return Pass(
                    count, [this](size_t i) { Echo(i); }, [this] { StartRoom(); });
            case Stage::Room: {
                const size_t done = room_.Advance(roomSend_, count);
                if (room_.Done()) Next(Stage::RoomIntoMix);
                return done;
            }
            case Stage::RoomIntoMix:
                return Pass(
                    count, [this](size_t i) { mix_[i] += room_.Wet()[i] * 1.0f; }, [this] { EndMix(); });
            case Stage::Top:
                return Pass(
                    count, [this](size_t i) { top_ = Top(mix_, i, i + 1, top_); },
                    [this] { StartQuantize(); });
            case Stage::Quantize:
                return Pass(
                    count, [this](size_t i) { Quantize(mix_, i, i + 1, scale_, out_); },
                    [this] { Next(Stage::Done); });
            case Stage::Done:
                break;
        }
        return 0;
    }

    // Runs `sample` over the next stretch of the whole track; calls `done` at its end.
    template <typename Sample, typename Then>
    size_t Pass(size_t count, Sample sample, Then done) {
        const size_t to = at_ + std::min(count, frames_ - at_);
        for (size_t i = at_; i < to; ++i) sample(i);
        const size_t stretch = to - at_;
        at_ = to;
        if (at_ == frames_) done();
        return stretch;
    }
    void Next(Stage stage) {
        stage_ = stage;
        at_ = 0;
    }

    // The buffers are many times the track's samples, so they are made when the work begins.
    void Start() {
        mix_.assign(frames_, 0);
        echoSend_.assign(frames_, 0);
        roomSend_.assign(frames_, 0);
        StartPart();
    }
    void StartRoom() {
        echoSend_ = {};
        echoes_ = {};
        line_ = {};
        room_ = Reverb(frames_, track_.room);
        Next(Stage::Room);
    }
    void StartPart() {
        if (part_ == track_.parts.size()) {
            echoes_.assign(frames_, 0);
            echoDelay_ = Sample(track_.echoBeats * secondsPerBeat_);
            Next(Stage::Echoes);
            return;
        }
        const MusicPart& part = track_.parts[part_];
        const auto it = instruments_.find(part.instrument);
        instrument_ = it == instruments_.end() ? nullptr : &it->second;
        calls_ = instrument_ ? Calls(part.notes, 0, secondsPerBeat_, 1, part.level) : std::vector<NoteCall>();
        call_ = 0;
        line_.assign(frames_, 0);
        Next(Stage::Notes);
    }
    size_t NoteStep(size_t count) {
        if (call_ == calls_.size()) {
            line_.resize(frames_);  // a note ringing past the tail is cut
            Next(Stage::Line);
            return 0;
        }
        if (!voice_) voice_.emplace(*instrument_, calls_[call_], voiceIndex_);
        const size_t done = voice_->Add(line_, count);
        if (voice_->Done()) {
            voice_.reset();
            if (++voiceIndex_ == NoteVoice::Count(*instrument_)) {
                voiceIndex_ = 0;
                ++call_;
            }
        }
        return done;
    }
    void LineIntoSends(size_t i) {
        const MusicPart& part = track_.parts[part_];
        mix_[i] += line_[i] * 1.0f;
        echoSend_[i] += line_[i] * part.echo;
        roomSend_[i] += line_[i] * part.reverb;
    }
    void EndPart() {
        ++part_;
        StartPart();
    }
    // Echoes of the echo's send, each `feedback` of the one before, into the mix and the room's send.
    void Echo(size_t i) {
        if (echoDelay_ > 0 && i >= echoDelay_)
            echoes_[i] = (echoSend_[i - echoDelay_] + echoes_[i - echoDelay_]) * track_.feedback;
        mix_[i] += echoes_[i] * 1.0f;
        roomSend_[i] += echoes_[i] * 0.5f;
    }
    void EndMix() {
        roomSend_ = {};
        room_ = Reverb(0, 0);
        FadeEnd(mix_);
        Next(Stage::Top);
    }
    void StartQuantize() {
        scale_ = PeakScale(top_, track_.peak);
        out_.assign(frames_, 0);
        Next(Stage::Quantize);
    }

    MusicTrack track_;
    SoundRenderer::Instruments instruments_;
    size_t frames_;
    double secondsPerBeat_;
    Stage stage_ = Stage::Start;
    size_t at_ = 0;  // the next sample of a pass over the track
    std::vector<float> mix_, echoSend_, roomSend_;
    // The part at hand: its instrument, its notes and the voice of a note being added to its line.
    size_t part_ = 0;
    const InstrumentSound* instrument_ = nullptr;
    std::vector<NoteCall> calls_;
    size_t call_ = 0;
    int voiceIndex_ = 0;
    std::optional<NoteVoice> voice_;
    std::vector<float> line_;
    // The echoes, the room and the peak.
    std::vector<float> echoes_;
    size_t echoDelay_ = 0;
    Reverb room_{0, 0};
    float top_ = 0;
    double scale_ = 0;
    std::vector<int16_t> out_;
};

}  // namespace

std::unique_ptr<ClipWork> SoundRenderer::TrackWork(const MusicTrack& track) const {
    Instruments used;
    for (const MusicPart& part : track.parts) {
        const auto it = instruments_.find(part.instrument);
        if (it != instruments_.end()) used.insert(*it);
    }
    return std::make_unique<TrackSlices>(track, std::move(used));
}

std::vector<int16_t> SoundRenderer::Track(const MusicTrack& track, const std::atomic<bool>* cancelled) const {
    const std::unique_ptr<ClipWork> work = TrackWork(track);
    while (work->Advance(size_t(AudioClip::kSampleRate)))
        if (cancelled && cancelled->load(std::memory_order_relaxed)) return {};
    return work->Take();
}

}  // namespace furrow
