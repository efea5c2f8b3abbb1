// Music written as text: names and octaves, lengths that carry on, chords, rests, bars and repeats.
#include "content/NoteText.hpp"

#include <gtest/gtest.h>

namespace furrow {

// Googletest finds this function by argument-dependent lookup when it prints a failed comparison,
// so it stands in the namespace furrow and not in the unnamed one below. A C4 of one beat prints
// as {beat 0, 1 beats, pitches 60}, and a rest shows no pitches.
void PrintTo(const NoteEvent& n, std::ostream* os) {
    *os << "{beat " << n.beat << ", " << n.beats << " beats, pitches";
    for (int p : n.pitches) *os << " " << p;
    *os << "}";
}

namespace {

// A text and the notes it must give, each as start beat, length in beats and pitches.
struct Written {
    const char* text;
    std::vector<NoteEvent> notes;
};

class NoteTextReadTest : public ::testing::TestWithParam<Written> {};

// The expected beats are whole numbers or halves, which a float holds exactly, so the lists can be
// compared without a tolerance.
TEST_P(NoteTextReadTest, ReadsTheNotesInTime) {
    std::vector<NoteEvent> notes;
    std::string error;
    ASSERT_TRUE(NoteText::Parse(GetParam().text, notes, error)) << error;
    EXPECT_EQ(notes, GetParam().notes);
}

// In the second text C#5 has no length and takes the 2 of A4, so it starts at beat 2 and Bb3 at 4.
// Bar lines take no time, and a rest is an event without pitches. In the nested text the inner
// repeat fills beat 0 to 1 and D4 beat 1 to 2, so the second pass starts at beat 2. Blank text is
// valid and gives no notes.
INSTANTIATE_TEST_SUITE_P(Texts, NoteTextReadTest,
                         ::testing::Values(Written{"C4", {{0, 1, {60}}}},
                                           Written{"A4:2 C#5 Bb3:1/2",
                                                   {{0, 2, {69}}, {2, 2, {73}}, {4, 0.5f, {58}}}},
                                           Written{"| C4+E4+G4:4 | r:2 B3:0.5 |",
                                                   {{0, 4, {60, 64, 67}}, {4, 2, {}}, {6, 0.5f, {59}}}},
                                           Written{"[C4:1 D4]x3 E4",
                                                   {{0, 1, {60}},
                                                    {1, 1, {62}},
                                                    {2, 1, {60}},
                                                    {3, 1, {62}},
                                                    {4, 1, {60}},
                                                    {5, 1, {62}},
                                                    {6, 1, {64}}}},
                                           Written{"[ [C4:1/2]x2 D4:1 ]x2",
                                                   {{0, 0.5f, {60}},
                                                    {0.5f, 0.5f, {60}},
                                                    {1, 1, {62}},
                                                    {2, 0.5f, {60}},
                                                    {2.5f, 0.5f, {60}},
                                                    {3, 1, {62}}}},
                                           Written{"  ", {}}));

// The problem is a piece of the error text and may stand anywhere in it.
struct Mistake {
    const char* text;
    const char* problem;
};

class NoteTextMistakeTest : public ::testing::TestWithParam<Mistake> {};

TEST_P(NoteTextMistakeTest, TellsTheWordAndWhatIsWrong) {
    std::vector<NoteEvent> notes;
    std::string error;
    EXPECT_FALSE(NoteText::Parse(GetParam().text, notes, error));
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
    // Nothing is handed over from a text with a mistake, not even the good C4 before H4.
    EXPECT_TRUE(notes.empty());
}

// Words count from 1. The nine nested repeats would give just 2 to the 9th, 512 notes, so it is
// the depth that is refused there. Four nested x99 pass the limit on notes instead: two of them
// make 9801, and the third would already make 970299.
INSTANTIATE_TEST_SUITE_P(
    Texts, NoteTextMistakeTest,
    ::testing::Values(Mistake{"C4 H4", "word 2 \"H4\": not a note"}, Mistake{"C9", "not a note"},
                      Mistake{"C4+", "not a note"}, Mistake{"C4:0", "the length after ':'"},
                      Mistake{"C4:1/0", "the length after ':'"}, Mistake{"C4:x", "the length after ':'"},
                      Mistake{"[C4 D4", "a '[' without its ']xN'"},
                      Mistake{"C4 ]x2", "a ']' without its '['"}, Mistake{"[C4]x0", "a count from 1"},
                      Mistake{"[C4]", "a count from 1"},
                      Mistake{"[[[[[[[[[C4]x2]x2]x2]x2]x2]x2]x2]x2]x2", "nested too deeply"},
                      Mistake{"[[[[C4]x99]x99]x99]x99", "more than 20000 notes"}));

TEST(NoteTextTest, TheEndIsTheBeatAfterTheLastNote) {
    std::vector<NoteEvent> notes;
    std::string error;
    ASSERT_TRUE(NoteText::Parse("C4:2 r:3 E4:1/2", notes, error));
    // C4 fills beats 0 to 2, the rest 2 to 5 and E4 5 to 5.5, so a rest moves the end on as a note
    // does. Without notes the end is 0.
    EXPECT_FLOAT_EQ(NoteText::End(notes), 5.5f);
    EXPECT_FLOAT_EQ(NoteText::End({}), 0);
}

}  // namespace
}  // namespace furrow
