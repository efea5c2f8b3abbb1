/*
 * Checks the text layer beneath the save records: splitting a record into entries at semicolons,
 * reading an entry's comma-separated fields by index, and writing both back. A reader is given one
 * entry and its number, answers zero, false or the like for a field that does not read, and keeps
 * the first problem, so tests read fields first and ask Problem or Sound afterwards. The reading
 * tests for numbers and booleans are tables run through ProblemOf. The writing tests compare exact
 * text, and the float ones feed it back to the reader, since the two sides must agree under any
 * locale.
 */
#include "save/RecordFields.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "save/RecordWriter.hpp"

namespace furrow {
namespace {

using P = RecordProblem;

// Text with n semicolons gives n + 1 entries, so ";;" gives three empty ones; only the empty
// record breaks the pattern and gives none. "null" is still returned here, as passing it over is
// left to the code that reads the entry.
TEST(RecordEntries, SplitAtEverySemicolonAndTheEmptyRecordHasNone) {
    const std::vector<std::pair<std::string, std::vector<std::string_view>>> cases{
        {"", {}},
        {"null", {"null"}},
        {"1,2;3,4", {"1,2", "3,4"}},
        {"1,2;", {"1,2", ""}},  // a separator after the last entry is an empty entry of its own
        {";;", {"", "", ""}},
        {"a;;b", {"a", "", "b"}},
    };
    for (const auto& [record, entries] : cases) EXPECT_EQ(RecordFields::Entries(record), entries) << record;
}

struct FieldCase {
    std::string text;
    std::optional<RecordProblem> problem;  // none: the field reads
};

// Reads the one field of `text` with `read` and tells what went wrong, if anything.
template <class Read>
std::optional<RecordProblem> ProblemOf(const std::string& text, Read read) {
    RecordFields fields(text, 0);
    read(fields);
    // Asked only after the read, because a problem is noted while a field is being read. Just its
    // kind is returned; where it happened has tests of its own below.
    const auto problem = fields.Problem();
    return problem ? std::optional(problem->problem) : std::nullopt;
}

TEST(RecordFieldReads, IntegersArePlainDecimalAndFitIn32Bits) {
    // Both ends of the range read and one step beyond either is out of range, as is a number too
    // long even for 64 bits. The whole field must be the number, so a space, a plus sign or
    // trailing letters make it not a number.
    const std::vector<std::pair<FieldCase, int>> cases{
        {{"0", {}}, 0},
        {{"-15", {}}, -15},
        {{"1000", {}}, 1000},
        {{"2147483647", {}}, 2147483647},
        {{"-2147483648", {}}, std::numeric_limits<int>::min()},
        {{"2147483648", P::OutOfRange}, 0},
        {{"-2147483649", P::OutOfRange}, 0},
        {{"99999999999999999999", P::OutOfRange}, 0},
        {{"", P::NotANumber}, 0},
        {{"12a", P::NotANumber}, 0},
        {{"1.5", P::NotANumber}, 0},
        {{" 1", P::NotANumber}, 0},
        {{"+1", P::NotANumber}, 0},
        {{"1 000", P::NotANumber}, 0},
        {{"-", P::NotANumber}, 0},
    };
    for (const auto& [c, value] : cases) {
        // Starts at -1, a value no case expects, so the 0 for an unreadable field must come from
        // the read itself.
        int read = -1;
        EXPECT_EQ(ProblemOf(c.text, [&read](RecordFields& f) { read = f.Int(0); }), c.problem) << c.text;
        EXPECT_EQ(read, value) << c.text;  // a field that does not read answers 0
    }
}

TEST(RecordFieldReads, FloatsAreFiniteDecimalsWithAPoint) {
    const std::vector<std::pair<FieldCase, float>> cases{
        {{"12.5", {}}, 12.5f},
        {{"-3.5", {}}, -3.5f},
        {{"0", {}}, 0},
        {{"7", {}}, 7},
        {{"1e39", P::OutOfRange}, 0},
        {{"nan", P::NotANumber}, 0},
        {{"inf", P::NotANumber}, 0},
        {{"-inf", P::NotANumber}, 0},
        {{"", P::NotANumber}, 0},
        {{"12,5", P::TooManyFields}, 12},  // a decimal comma is a field separator: 12 then 5
        {{"1.5.2", P::NotANumber}, 0},
        {{"x1", P::NotANumber}, 0},
    };
    for (const auto& [c, value] : cases) {
        float read = -1;
        const auto problem = ProblemOf(c.text, [&read](RecordFields& f) {
            read = f.Float(0);
            // Without this check "12,5" would read as 12 with no problem noted, because the 5 is
            // simply another field.
            f.NoFieldsAfter(1);
        });
        EXPECT_EQ(problem, c.problem) << c.text;
        EXPECT_EQ(read, value) << c.text;
    }
}

TEST(RecordFieldReads, BooleansAreTrueOrFalseInAnyCase) {
    const std::vector<std::pair<FieldCase, bool>> cases{
        {{"True", {}}, true},
        {{"TRUE", {}}, true},
        {{"true", {}}, true},
        {{"False", {}}, false},
        {{"fAlSe", {}}, false},
        {{"1", P::NotABool}, false},
        {{"", P::NotABool}, false},
        {{"Truee", P::NotABool}, false},
        {{" True", P::NotABool}, false},
    };
    for (const auto& [c, value] : cases) {
        // Starts as the opposite of the expected value, so a read that answered nothing could not
        // pass by chance.
        bool read = !value;
        EXPECT_EQ(ProblemOf(c.text, [&read](RecordFields& f) { read = f.Bool(0); }), c.problem) << c.text;
        EXPECT_EQ(read, value) << c.text;
    }
}

// An empty name and a missing one are different problems: field 2 of "a,b" does not exist, so it
// is too few fields and not an empty name.
TEST(RecordFieldReads, NamesMayNotBeEmpty) {
    EXPECT_EQ(ProblemOf("WormBait", [](RecordFields& f) { EXPECT_EQ(f.Name(0), "WormBait"); }), std::nullopt);
    EXPECT_EQ(ProblemOf("", [](RecordFields& f) { f.Name(0); }), P::EmptyName);
    EXPECT_EQ(ProblemOf("a,b", [](RecordFields& f) { f.Name(2); }), P::TooFewFields);
}

TEST(RecordFieldReads, TheFirstProblemIsKeptWithItsEntryAndField) {
    RecordFields fields("12.5,x,,True", 3);
    // Position takes fields 0 and 1. The x coordinate 12.5 reads and "x" in field 1 does not, so y
    // becomes 0 and the problem is noted at field 1 of entry 3. The later problems must not
    // replace it.
    const Vector2 position = fields.Position(0);
    fields.Name(2);  // second problem: empty
    fields.Int(9);   // third problem: missing
    EXPECT_FALSE(fields.Sound());
    EXPECT_EQ(fields.Problem(), (SkippedEntry{3, 1, P::NotANumber}));
    EXPECT_EQ(position, (Vector2{12.5f, 0}));
}

TEST(RecordFieldReads, ShortAndLongEntriesAreNoted) {
    RecordFields shortEntry("1,2", 0);
    shortEntry.Int(0);
    shortEntry.Int(1);
    // The entry has fields 0 and 1 only, so this read is what notes the missing field 2.
    shortEntry.Int(2);
    EXPECT_EQ(shortEntry.Problem(), (SkippedEntry{0, 2, P::TooFewFields}));

    RecordFields longEntry("1,2,3", 5);
    // The argument is the number of fields allowed, which is also the index of the first surplus
    // one: with two allowed, the 3 is reported at field 2.
    longEntry.NoFieldsAfter(2);
    EXPECT_EQ(longEntry.Problem(), (SkippedEntry{5, 2, P::TooManyFields}));

    RecordFields exact("1,2", 0);
    exact.NoFieldsAfter(2);
    EXPECT_TRUE(exact.Sound());
}

TEST(RecordFieldReads, APairIsCheckedOnItsOwnAndNumberedAsInItsEntry) {
    RecordFields fields("1,2,Axe,x,Hoe", 4);
    // The pair numbers its own fields 0 and 1, but problems are reported by their place in the
    // entry: field 1 of the pair that starts at 2 is field 3.
    RecordFields bad = fields.Pair(2);
    bad.Name(0);
    bad.Int(1);
    EXPECT_EQ(bad.Problem(), (SkippedEntry{4, 3, P::NotANumber}));
    RecordFields cut = fields.Pair(4);  // the last pair lacks its count
    EXPECT_EQ(cut.Name(0), "Hoe");
    cut.Int(1);
    EXPECT_EQ(cut.Problem(), (SkippedEntry{4, 5, P::TooFewFields}));
    // Because a pair keeps its problems to itself, one bad stack can be dropped without giving up
    // the entry around it.
    EXPECT_TRUE(fields.Sound());  // the entry itself is not touched
}

// The marker has to be the whole entry, so "null,0" is not one here even though it begins with the
// same word.
TEST(RecordFieldReads, OnlyTheExactLowercaseMarkerIsAnEmptySlot) {
    EXPECT_TRUE(RecordFields("null", 0).IsEmptySlot());
    EXPECT_FALSE(RecordFields("Null", 0).IsEmptySlot());
    EXPECT_FALSE(RecordFields("null,0", 0).IsEmptySlot());
    EXPECT_FALSE(RecordFields("", 0).IsEmptySlot());
}

TEST(RecordWriting, JoinsEntriesAndFieldsWithNothingAfterTheLast) {
    RecordWriter writer;
    EXPECT_EQ(writer.Text(), "");
    writer.Entry().Int(-15).Bool(true).Name("WormBait");
    writer.Entry().Float(12.5f).Bool(false);
    // The semicolon is written when an entry begins, not when one ends. That is why this empty
    // entry leaves a ";" at the end of the text.
    writer.Entry();  // an entry with no fields
    EXPECT_EQ(writer.Text(), "-15,True,WormBait;12.5,False;");
}

// Written as it is, "Bad;Name" would split into two entries and "Bad,Name" would shift the fields
// after it. An empty name keeps the layout whole, and the reader then skips that entry alone as
// EmptyName.
TEST(RecordWriting, ANameWithASeparatorIsWrittenEmptySoOnlyItsEntryIsLost) {
    RecordWriter writer;
    writer.Entry().Name("Bad,Name").Int(1);
    writer.Entry().Name("Bad;Name").Int(2);
    writer.Entry().Name("Good").Int(3);
    EXPECT_EQ(writer.Text(), ",1;,2;Good,3");
}

TEST(RecordWriting, FloatsArePlainDecimalsThatReadBackExactly) {
    const std::vector<std::pair<float, std::string>> written{
        {12.5f, "12.5"}, {-3.5f, "-3.5"}, {0, "0"}, {0.1f, "0.1"}, {1e-7f, "0.0000001"}, {1e7f, "10000000"},
    };
    for (const auto& [value, text] : written) EXPECT_EQ(RecordWriter().Entry().Float(value).Text(), text);

    // The ends of the float range, the smallest denormal, a third and negative zero are where too
    // few digits or a switch to exponent form would show.
    for (const float value : {12.5f, -3.5f, 0.1f, 1.0f / 3, -1234.5678f, std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(), -0.0f}) {
        // Kept as a string of its own, since the writer is a temporary that is gone at the end of
        // this line.
        const std::string text = RecordWriter().Entry().Float(value).Text();
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        RecordFields fields(text, 0);
        const float back = fields.Float(0);
        EXPECT_TRUE(fields.Sound()) << text;
        EXPECT_EQ(back, value) << text;
        // Negative zero equals zero in the comparison above, so the sign has to be checked
        // separately.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
    }
}

// A machine whose numbers use a decimal comma (set for the whole program, C and C++ alike, where the
// system has such a locale) still writes and reads "." in its saves.
TEST(RecordNumbers, KeepTheDecimalPointWhateverTheMachinesLocale) {
    // With this facet a C++ stream would write 1234567 as 1.234.567 and -1234.5 with a comma,
    // either of which would break the record.
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so nothing deletes it here. The combined locale has
    // no name, so it does not set the C locale, which is why that is changed separately below.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // Copied into a string because the text setlocale returns may be overwritten by the next call.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    // Takes the first of these locales the system has. If there is none, the C locale stays and
    // the test covers the C++ side alone.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    RecordWriter writer;
    writer.Entry().Float(-1234.5f).Int(1234567);
    RecordFields fields(writer.Text(), 0);
    const float read = fields.Float(0);
    // Both locales are put back before the expectations, so neither the failure messages nor later
    // tests run under the comma.
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(writer.Text(), "-1234.5,1234567");
    EXPECT_EQ(read, -1234.5f);
    EXPECT_TRUE(fields.Sound());
}

}  // namespace
}  // namespace furrow
