#pragma once
// Turns sound descriptions into samples: instruments playing notes, layers of tones and noise, echo
// and a room's reverb, scaled to the sound's peak. Pure arithmetic on the description, so the same
// description gives the same samples on every run and thread.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/SoundDescription.hpp"
#include "platform/ClipWork.hpp"

namespace furrow {

class SoundRenderer {
public:
    using Instruments = std::map<std::string, InstrumentSound>;

    // The instruments that notes may name; a note of an instrument not there is silent.
    explicit SoundRenderer(Instruments instruments) : instruments_(std::move(instruments)) {}

    std::vector<int16_t> Effect(const EffectSound& effect) const;
    // The length of a track in samples, known without rendering it.
    static size_t TrackFrames(const MusicTrack& track);
    // The whole track (TrackFrames long); empty when `cancelled` turns true on the way.
    std::vector<int16_t> Track(const MusicTrack& track, const std::atomic<bool>* cancelled = nullptr) const;
    // The track's samples to be made a slice at a time (the same samples as Track's); it keeps what
    // it needs of the track and the instruments.
    std::unique_ptr<ClipWork> TrackWork(const MusicTrack& track) const;

private:
    void Layer(std::vector<float>& out, const SoundLayer& layer, double at, double pitch, float level) const;
    void Notes(std::vector<float>& out, const std::vector<NoteEvent>& notes, double at, double secondsPerBeat,
               double pitch, float level, const std::string& instrument) const;

    Instruments instruments_;
};

}  // namespace furrow
