#pragma once
// Reads the sound files of assets/sounds/: instruments.json (how each instrument sounds),
// effects.json (the sound effects and ambience) and music/*.json (one track a file). Every problem is
// told as "FILE:LINE: problem" and the faulty value is left at its default or skipped, so one mistake
// never hides the rest. The format is described in assets/sounds/README.md.
#include <string>
#include <vector>

#include "content/SoundDescription.hpp"
#include "content/SoundRenderer.hpp"
#include "platform/JsonDocument.hpp"

namespace furrow {

struct SoundBook {
    SoundRenderer::Instruments instruments;
    std::vector<EffectSound> effects;
    std::vector<MusicTrack> tracks;
};

class SoundFileReader {
public:
    // Reads the whole folder; true when nothing was wrong.
    static bool ReadFolder(const std::string& folder, SoundBook& book, std::vector<std::string>& errors);
    // The parts of one document, for the folder reader and for tests of small files.
    static void ReadInstruments(const JsonDocument& document, SoundBook& book,
                                std::vector<std::string>& errors);
    static void ReadEffects(const JsonDocument& document, SoundBook& book, std::vector<std::string>& errors);
    static void ReadTrack(const JsonDocument& document, SoundBook& book, std::vector<std::string>& errors);
};

}  // namespace furrow
