// The sound files: what they describe is read, and every mistake is told at its file and line
// while the rest is still read.
#include "content/SoundFileReader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/NoteText.hpp"

namespace furrow {
namespace {

// EXPECT is used because ASSERT cannot stand in a function that returns a value. The source given
// here is the file name that later messages begin with.
JsonDocument Parsed(const std::string& text, const std::string& source) {
    JsonDocument document;
    std::string error;
    EXPECT_TRUE(document.Parse(text, source, error)) << error;
    return document;
}

// A book with one instrument, "pluck", as effects and tracks may name it.
SoundBook BookWithAPluck() {
    // Instruments are read before anything else, since effects and tracks refer to them by name.
    // The book is returned by value, so a test can add to its own without touching another's.
    SoundBook book;
    std::vector<std::string> errors;
    SoundFileReader::ReadInstruments(
        Parsed(R"({"instruments": {"pluck": {"partials": [1, 0.5], "damping": 3, "decay": 0.5}}})",
               "instruments.json"),
        book, errors);
    EXPECT_TRUE(errors.empty());
    return book;
}

TEST(SoundFileReaderTest, ReadsInstrumentsEffectsAndTracks) {
    SoundBook book = BookWithAPluck();
    std::vector<std::string> errors;
    // The two layers cover both ways to make a sound: a tone that slides from 880 to 440, and
    // notes played on the book's instrument.
    SoundFileReader::ReadEffects(Parsed(R"({"sounds": [
        {"name": "sfx/ping", "peak": 0.5, "loopFade": 0.1, "space": {"reverb": 0.2},
         "layers": [{"kind": "tone", "from": 880, "to": 440, "length": 0.2, "repeat": 2, "every": 0.1},
                    {"kind": "notes", "instrument": "pluck", "tempo": 240, "notes": "C5 E5:2"}]}]})",
                                        "effects.json"),
                                 book, errors);
    SoundFileReader::ReadTrack(Parsed(R"({"name": "music/Test", "tempo": 120,
        "parts": [{"instrument": "pluck", "level": 0.8, "echo": 0.2, "notes": ["C4:2 D4", "E4:4"]}]})",
                                      "test.json"),
                               book, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(book.instruments.size(), 1u);
    // Exact comparison works here because 1 and 0.5 have exact float values; numbers like 0.2
    // below are compared with a tolerance.
    EXPECT_EQ(book.instruments.at("pluck").partials, (std::vector<float>{1, 0.5f}));
    ASSERT_EQ(book.effects.size(), 1u);
    const EffectSound& ping = book.effects[0];
    EXPECT_EQ(ping.name, "sfx/ping");
    EXPECT_FLOAT_EQ(ping.peak, 0.5f);
    EXPECT_FLOAT_EQ(ping.space.reverb, 0.2f);
    ASSERT_EQ(ping.layers.size(), 2u);
    EXPECT_FLOAT_EQ(ping.layers[0].to, 440);
    EXPECT_EQ(ping.layers[0].repeat, 2);
    EXPECT_EQ(ping.layers[1].notes.size(), 2u);
    ASSERT_EQ(book.tracks.size(), 1u);
    // The strings of a part's list are read as one sequence: two notes from "C4:2 D4" and one from
    // "E4:4" make 3.
    EXPECT_EQ(book.tracks[0].parts[0].notes.size(), 3u);
    // The end at 8 is 2 for C4, 4 for E4 and the remaining 2 for D4, which has no number of its
    // own and lasts as long as the note before it.
    EXPECT_FLOAT_EQ(NoteText::End(book.tracks[0].parts[0].notes), 8);
}

struct Broken {
    const char* what;
    const char* text;
    const char* message;  // the start of the one message expected
};

class SoundFileMistakeTest : public ::testing::TestWithParam<Broken> {};

TEST_P(SoundFileMistakeTest, IsToldAtItsLine) {
    // The book needs its instrument even here: the case with the bad note "X4" would otherwise
    // report a missing "pluck" instead.
    SoundBook book = BookWithAPluck();
    std::vector<std::string> errors;
    SoundFileReader::ReadEffects(Parsed(GetParam().text, "effects.json"), book, errors);
    // Exactly one message is asked for, so a mistake must not set off further ones. Stopping here
    // also keeps errors[0] from being read when the list is empty.
    ASSERT_EQ(errors.size(), 1u) << GetParam().what;
    // A search with rfind from position 0 can match only at the very start, so this tests for a
    // prefix and leaves the end of the message free.
    EXPECT_EQ(errors[0].rfind(GetParam().message, 0), 0u) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SoundFileMistakeTest,
    ::testing::Values(
        Broken{"a misspelt key",
               "{\"sounds\": [\n{\"name\": \"a\", \"layers\": [\n{\"kind\": \"tone\", \"lenght\": 1}]}]}",
               "effects.json:3: unknown key \"lenght\""},
        Broken{"a number out of range",
               "{\"sounds\": [{\"name\": \"a\",\n \"peak\": 3, \"layers\": [{\"kind\": \"tone\"}]}]}",
               "effects.json:2: \"peak\" must be a number from 0.05 to 0.95"},
        Broken{"text for a number",
               "{\"sounds\": [{\"name\": \"a\", \"layers\": [\n{\"kind\": \"tone\", \"from\": \"high\"}]}]}",
               "effects.json:2: \"from\" must be a number"},
        Broken{"an unknown kind", "{\"sounds\": [{\"name\": \"a\", \"layers\": [\n{\"kind\": \"drum\"}]}]}",
               "effects.json:2: a layer's \"kind\" must be tone, noise or notes"},
        Broken{
            "an instrument not there",
            "{\"sounds\": [{\"name\": \"a\", \"layers\": [\n{\"kind\": \"notes\", \"instrument\": \"tuba\", "
            "\"notes\": \"C4\"}]}]}",
            "effects.json:2: no instrument \"tuba\""},
        Broken{
            "notes that do not read",
            "{\"sounds\": [{\"name\": \"a\", \"layers\": [{\"kind\": \"notes\", \"instrument\": \"pluck\",\n"
            "\"notes\": \"C4 X4\"}]}]}",
            "effects.json:2: notes: word 2 \"X4\""},
        Broken{"a sound without layers", "{\"sounds\": [\n{\"name\": \"a\"}]}",
               "effects.json:2: \"layers\" must be a list"},
        Broken{"a name twice",
               "{\"sounds\": [{\"name\": \"a\", \"layers\": [{\"kind\": \"tone\"}]},\n"
               "{\"name\": \"a\", \"layers\": [{\"kind\": \"tone\"}]}]}",
               "effects.json:2: a second sound named \"a\""},
        Broken{"no list of sounds", "{\"sounds\": {}}", "effects.json:1: \"sounds\" must be a list"}));

TEST(SoundFileReaderTest, TheOtherSoundsOfAFileWithAMistakeAreStillRead) {
    SoundBook book = BookWithAPluck();
    std::vector<std::string> errors;
    // The level of -1 is reported, but its sound is kept, so all three sounds are in the book and
    // there is one message.
    SoundFileReader::ReadEffects(Parsed(R"({"sounds": [{"name": "good", "layers": [{"kind": "tone"}]},
        {"name": "bad", "layers": [{"kind": "tone", "level": -1}]},
        {"name": "also good", "layers": [{"kind": "noise"}]}]})",
                                        "effects.json"),
                                 book, errors);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(book.effects.size(), 3u) << "the faulty value keeps its default";
}

TEST(SoundFileReaderTest, ATrackTooLongOrWithoutPartsIsRefused) {
    SoundBook book = BookWithAPluck();
    std::vector<std::string> errors;
    SoundFileReader::ReadTrack(
        Parsed("{\"name\": \"music/Long\", \"tempo\": 20,\n \"parts\": [{\"instrument\": "
               "\"pluck\", \"notes\": \"[C4:64]x200\"}]}",
               "long.json"),
        book, errors);
    SoundFileReader::ReadTrack(Parsed("{\"name\": \"music/Empty\"}", "empty.json"), book, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "long.json:1: the track is longer than 300 seconds");
    EXPECT_EQ(errors[1], "empty.json:1: \"parts\" must be a list of parts");
    // Both files are reported, yet the book holds one track afterwards, so a message alone does
    // not mean that nothing was added.
    EXPECT_EQ(book.tracks.size(), 1u);
}

TEST(SoundFileReaderTest, AFolderWithADamagedFileNamesTheFileAndLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "furrow_sound_reader_test";
    // The folder has a fixed name, so remains of an earlier run that broke off are removed before
    // the files are written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "music");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before they are read. The empty "pluck" is accepted, as only the effects
    // file is reported below.
    std::ofstream(dir / "instruments.json") << "{\"instruments\": {\"pluck\": {}}}";
    // The stray brace after "layers" is on the third line, which is the line the message must
    // give.
    std::ofstream(dir / "effects.json") << "{\"sounds\": [\n  {\"name\": \"a\",\n   \"layers\": [}\n]}";
    std::ofstream(dir / "music" / "a.json")
        << R"({"name": "music/A", "parts": [{"instrument": "pluck", "notes": "C4"}]})";
    SoundBook book;
    std::vector<std::string> errors;
    // One damaged file makes the result false even though the other files were read.
    EXPECT_FALSE(SoundFileReader::ReadFolder(dir.string(), book, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind((dir / "effects.json").string() + ":3:", 0), 0u) << errors[0];
    EXPECT_EQ(book.tracks.size(), 1u) << "the music is read all the same";
    std::filesystem::remove_all(dir);

    errors.clear();
    // The folder is gone by now, so the same call tests the other kind of failure: files that
    // cannot be opened.
    EXPECT_FALSE(SoundFileReader::ReadFolder(dir.string(), book, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("cannot read a sound file"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace furrow
