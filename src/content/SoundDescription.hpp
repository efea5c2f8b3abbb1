#pragma once
// What a sound is made of, as the files in assets/sounds/ describe it: instruments (how one note
// sounds), effects and ambience (layers of tones, noise and notes) and music tracks (parts played by
// instruments, with echo and reverb). SoundFileReader fills these; SoundRenderer turns them into samples.
#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

enum class SoundWave { Sine, Triangle, Square, Saw };

// Level over a note's life: a linear rise over `attack`, then a fall towards `sustain` (a third of
// the way left every `decay` seconds; 0 holds full level), and a linear fade over `release` after it.
struct SoundEnvelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 0;
    float release = 0.05f;
};

// How one note of an instrument sounds.
struct InstrumentSound {
    enum class Voice { Tone, Bell };
    std::string name;
    Voice voice = Voice::Tone;
    // Tone: the levels of the partials (1, 2, 3 ... times the note's frequency); partial k also fades
    // as exp(-damping * (k - 1) * seconds), so a pluck or a struck bar mellows as it rings.
    std::vector<float> partials{1};
    float damping = 0;
    int voices = 1;  // copies of the note, spread over `detune` cents: a soft chorus for pads
    float detune = 0;
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // cents
    float breath = 0;        // level of a soft noise under the note (a flute's air)
    // Bell: a sine modulated by one `ratio` times as fast, with a brightness `index` fading over `indexDecay`
    // seconds.
    float ratio = 3.5f;
    float index = 2;
    float indexDecay = 0.6f;
    // A fall in pitch at the start (semitones over `dropTime`): soft drums.
    float drop = 0;
    float dropTime = 0.05f;
    SoundEnvelope envelope;
};

// Notes in time: where a note (or chord) starts and how long it is held, in beats.
struct NoteEvent {
    float beat = 0;
    float beats = 1;
    std::vector<int> pitches;  // MIDI numbers, 60 is middle C; empty for a rest

    bool operator==(const NoteEvent&) const = default;
};

// One layer of an effect or ambience.
struct SoundLayer {
    enum class Kind { Tone, Noise, Notes };
    Kind kind = Kind::Tone;
    int line = 0;  // where it is written, for messages
    float at = 0;  // seconds from the start
    float level = 1;
    float length = 0.1f;
    SoundEnvelope envelope;
    // Copies: `repeat` in a row, `every` seconds apart; then `scatter` copies of that at random
    // moments over `over` seconds, each up to `pitchSpread` semitones off and `levelSpread` quieter.
    int repeat = 1;
    float every = 0;
    int scatter = 0;
    float over = 0;
    float pitchSpread = 0;
    float levelSpread = 0;
    uint32_t seed = 1;
    // Tone: a glide from `from` to `to` Hz.
    SoundWave wave = SoundWave::Sine;
    float from = 440;
    float to = 440;
    float vibratoRate = 0;
    float vibratoDepth = 0;
    // Noise: band between `highpass` and `lowpass` Hz (0: open), swelling `wobbleDepth` at `wobbleRate` Hz.
    float lowpass = 0;
    float highpass = 0;
    float wobbleRate = 0;
    float wobbleDepth = 0;
    // Notes: played by an instrument at `tempo` beats a minute.
    std::string instrument;
    float tempo = 120;
    std::vector<NoteEvent> notes;
};

// Space around a sound: echoes (`echo` of the level, `echoTime` seconds apart, each `feedback` of the
// one before) and a room's reverb (`reverb` of the level, `room` from small 0 to large 1).
struct SoundSpace {
    float echo = 0;
    float echoTime = 0.3f;
    float feedback = 0.3f;
    float reverb = 0;
    float room = 0.5f;
};

// A sound effect or an ambient sound.
struct EffectSound {
    std::string name;
    std::string source;  // "FILE:LINE" where it is described
    std::vector<SoundLayer> layers;
    SoundSpace space;
    float peak = 0.6f;   // the loudest sample, as a share of full scale
    float loopFade = 0;  // seconds of the end blended into the start, so the sound loops without a seam
};

// One instrument's line in a track.
struct MusicPart {
    std::string instrument;
    int line = 0;
    std::vector<NoteEvent> notes;
    float level = 1;
    float echo = 0;    // share sent to the echo
    float reverb = 0;  // share sent to the reverb
};

// A piece of music.
struct MusicTrack {
    std::string name;
    std::string source;
    float tempo = 90;
    std::vector<MusicPart> parts;
    float echoBeats = 0.75f;  // the echo's delay, in beats, so it falls in time
    float feedback = 0.35f;
    float room = 0.6f;
    float peak = 0.6f;
    float tail = 2.5f;  // seconds after the last beat for the notes and the room to die away
};

}  // namespace furrow
