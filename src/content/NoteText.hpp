#pragma once
// Music written as text, the way the sound files write their parts: notes by name and octave with a
// length in beats ("C4:2", middle C held two beats; "F#5:1/2"; "Bb3"), a length carries on to the
// notes after it until another is given; chords join notes with '+' ("C4+E4+G4:4"); "r" is a rest;
// "|" marks a bar and is skipped; "[ ... ]x4" plays what is inside four times.
#include <string>
#include <string_view>
#include <vector>

#include "content/SoundDescription.hpp"

namespace furrow {

class NoteText {
public:
    // The notes of `text` from beat 0; false with the offending word and what is wrong in `error`.
    static bool Parse(std::string_view text, std::vector<NoteEvent>& notes, std::string& error);
    // The MIDI number of a note name such as "C4" or "F#5"; false when it is none.
    static bool Pitch(std::string_view name, int& midi);
    // The beat after the last note.
    static float End(const std::vector<NoteEvent>& notes);
};

}  // namespace furrow
