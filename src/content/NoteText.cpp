/*
 * Turns a line of note text into timed events. The text is first cut into words, then a recursive
 * reader walks them with one shared word index, keeping the current beat and the last given length
 * as it goes. A repeated group is read once and its events are copied with later beats, so the
 * result is a flat list with no trace of the groups. The first problem ends the reading, and the
 * caller gets an error naming the word and an empty list.
 */
#include "content/NoteText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace furrow {

namespace {

// Semitones above C, indexed from the letter A; counting starts at C because octave numbers change
// there.
constexpr int kSemitoneOf[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
constexpr int kMaxRepeat = 256;
// Bounds the recursion between Group and Repeat: eight nested groups are read, a ninth is refused.
constexpr int kMaxDepth = 8;
constexpr size_t kMaxNotes = 20000;  // far more than a track of minutes; repeats of repeats stop here

// Splits at white space, and a group's brackets off the notes they touch ("[C4:1/2" and "G4]x2").
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into the text, so the text must outlive them.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::string_view word = text.substr(start, i - start);
        while (!word.empty()) {
            // "[" before a note, "]xN" after one (each "]" starts a word of its own).
            const size_t cut = word[0] == '[' ? 1 : std::min(word.find(']', 1), word.size());
            words.push_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
    }
    return words;
}

bool Number(std::string_view text, float& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "2x" is no number.
    return ec == std::errc() && end == text.data() + text.size();
}

// "2", "0.5" or "3/2" beats; more than nothing and at most a long held note.
bool Beats(std::string_view text, float& beats) {
    float top = 0, bottom = 1;
    const size_t slash = text.find('/');
    const bool read = slash == std::string_view::npos
                          ? Number(text, top)
                          : Number(text.substr(0, slash), top) && Number(text.substr(slash + 1), bottom);
    // The negated comparison also refuses NaN, which from_chars can read, along with zero and
    // negative divisors.
    if (!read || !(bottom > 0)) return false;
    beats = top / bottom;
    return beats > 0 && beats <= 64 && std::isfinite(beats);
}

// Reads the words from `next` up to the end of the group (or of the text), adding notes.
class Reader {
public:
    Reader(const std::vector<std::string_view>& words, std::vector<NoteEvent>& notes, std::string& error)
        : words_(words), notes_(notes), error_(error) {}

    // When a closed group succeeds, `next` rests on its "]" word, so that Repeat can read the
    // count from it. At the top level it ends past the last word.
    bool Group(size_t& next, int depth, bool closed) {
        if (depth > kMaxDepth) return Fail(next, "groups are nested too deeply");
        while (next < words_.size()) {
            const std::string_view w = words_[next];
            if (w == "|") {
                ++next;
            } else if (w == "[") {
                if (!Repeat(next, depth)) return false;
            } else if (w.substr(0, 1) == "]") {
                return closed || Fail(next, "a ']' without its '['");
            } else {
                if (!Note(w, next)) return false;
                ++next;
            }
        }
        return !closed || Fail(next - 1, "a '[' without its ']xN'");
    }

private:
    bool Repeat(size_t& next, int depth) {
        ++next;
        const size_t first = notes_.size();
        const float start = beat_;
        if (!Group(next, depth + 1, true)) return false;
        const std::string_view close = words_[next];
        int times = 0;
        // Skips the "]x"; the minimum keeps the start inside the word when it is a lone "]".
        const auto [end, ec] = std::from_chars(close.data() + std::min<size_t>(2, close.size()),
                                               close.data() + close.size(), times);
        if (close.substr(0, 2) != "]x" || ec != std::errc() || end != close.data() + close.size() ||
            times < 1 || times > kMaxRepeat)
            return Fail(next, "a group ends with ]x and a count from 1 to " + std::to_string(kMaxRepeat));
        ++next;
        const size_t last = notes_.size();
        // Checked before any copying: 10 earlier notes and a group of 4 repeated 3 times make 4 *
        // 3 + 10 = 22. Inner groups are already expanded, so their copies count too.
        if ((last - first) * size_t(times) + first > kMaxNotes)
            return Fail(next - 1, "more than " + std::to_string(kMaxNotes) + " notes");
        const float length = beat_ - start;
        // The group as read is the first pass, so copying starts at 1. A group 4 beats long and
        // repeated 3 times gets copies shifted by 4 and 8, and the next note starts 12 beats after
        // the group's start.
        for (int t = 1; t < times; ++t)
            for (size_t i = first; i < last; ++i) {
                // Copied out first, because push_back may move the vector's storage.
                NoteEvent copy = notes_[i];
                copy.beat += length * float(t);
                notes_.push_back(copy);
            }
        beat_ = start + length * float(times);
        return true;
    }

    bool Note(std::string_view w, size_t at) {
        const size_t colon = w.find(':');
        // The length stays in force for the notes that follow: in "C4:1/2 D4" both last half a
        // beat.
        if (colon != std::string_view::npos && !Beats(w.substr(colon + 1), length_))
            return Fail(at, "the length after ':' must be beats, as 2, 0.5 or 1/3");
        const std::string_view names = w.substr(0, colon);
        NoteEvent note{beat_, length_, {}};
        // A rest is an event without pitches that still takes up its beats.
        if (names != "r") {
            size_t from = 0;
            // The bound includes the end, so an empty name, as after the plus in "C4+", reaches
            // Pitch and is refused.
            while (from <= names.size()) {
                const size_t plus = std::min(names.find('+', from), names.size());
                int midi = 0;
                if (!NoteText::Pitch(names.substr(from, plus - from), midi))
                    return Fail(
                        at, "not a note: a letter A to G, then # or b, then an octave, as C4 or F#3, or r");
                note.pitches.push_back(midi);
                from = plus + 1;
            }
        }
        notes_.push_back(note);
        beat_ += length_;
        return true;
    }

    bool Fail(size_t at, const std::string& problem) {
        // Words are counted from one, after the brackets are split off. The position can lie past
        // the last word, when the text ends right after a "[".
        error_ = "word " + std::to_string(at + 1) + " \"" +
                 std::string(at < words_.size() ? words_[at] : std::string_view()) + "\": " + problem;
        return false;
    }

    const std::vector<std::string_view>& words_;
    std::vector<NoteEvent>& notes_;
    std::string& error_;
    float beat_ = 0;
    float length_ = 1;
};

}  // namespace

bool NoteText::Pitch(std::string_view name, int& midi) {
    if (name.empty()) return false;
    const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitoneOf[letter - 'A'];
    size_t i = 1;
    // May step outside the octave, to -1 for Cb or 12 for B#, which the sum below carries into the
    // neighbouring one.
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
    int octave = 0;
    const auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (i == name.size() || ec != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 8)
        return false;
    // C4 gives (4 + 1) * 12 + 0 = 60, and F#3 gives 48 + 6 = 54.
    midi = (octave + 1) * 12 + semitone;
    return true;
}

bool NoteText::Parse(std::string_view text, std::vector<NoteEvent>& notes, std::string& error) {
    notes.clear();
    const std::vector<std::string_view> words = Words(text);
    size_t next = 0;
    Reader reader(words, notes, error);
    if (reader.Group(next, 0, false)) return true;
    // Drops the notes read before the failure, so no half tune is returned.
    notes.clear();
    return false;
}

float NoteText::End(const std::vector<NoteEvent>& notes) {
    float end = 0;
    // Rests count, so a closing rest lengthens the tune; an empty list ends at 0.
    for (const NoteEvent& n : notes) end = std::max(end, n.beat + n.beats);
    return end;
}

}  // namespace furrow
