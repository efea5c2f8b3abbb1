// The records of torches, tilled ground, crops and crafting equipment: each entry starts with the
// object's position, and a damaged entry costs that object alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordPrinting.hpp"

namespace furrow {
namespace {

using P = RecordProblem;

// One damaged record, the entries that must still load from it and the skips that must be
// reported. A skip gives the entry, the field and the problem, both numbers counted from 0.
template <class Codec>
struct Damaged {
    std::string record;
    std::vector<typename Codec::Entry> loads;
    std::vector<SkippedEntry> skips;
};

// Codec has to be named by the caller, as it cannot be deduced from Codec::Entry. Decoding starts
// from the expected text and not from Encode's output, so each direction is checked on its own.
template <class Codec>
void ExpectRoundTrip(const std::vector<typename Codec::Entry>& entries, const std::string& text) {
    EXPECT_EQ(Codec::Encode(entries), text);
    const auto decoded = Codec::Decode(text);
    EXPECT_EQ(decoded.entries, entries) << text;
    EXPECT_EQ(decoded.skipped, std::vector<SkippedEntry>{}) << text;
}

// Entries and skips are compared as whole lists, so an extra skip fails as surely as a missing
// one. The record is printed in quotes to make an empty text or a trailing separator visible.
template <class Codec>
void ExpectDamaged(const std::vector<Damaged<Codec>>& cases) {
    for (const Damaged<Codec>& c : cases) {
        const auto decoded = Codec::Decode(c.record);
        EXPECT_EQ(decoded.entries, c.loads) << '"' << c.record << '"';
        EXPECT_EQ(decoded.skipped, c.skips) << '"' << c.record << '"';
    }
}

TEST(TorchRecord, RoundTrips) {
    ExpectRoundTrip<TorchRecord>({}, "");  // no torches: the empty string, and loading it makes none
    ExpectRoundTrip<TorchRecord>({{{12.5f, -3.5f}}}, "12.5,-3.5");
    ExpectRoundTrip<TorchRecord>({{{0.5f, 0.5f}}, {{-100.5f, 7}}}, "0.5,0.5;-100.5,7");
}

TEST(TorchRecord, DamagedEntriesAreSkippedAndTheRestLoads) {
    // A missing field is reported at the index it should have had: "1" lacks field 1. A surplus
    // one is reported at the first index too many, 2 in "1,2,3". Entry numbers count the damaged
    // ones too, so in ";;1,2" entries 0 and 1 are skipped and the third loads.
    ExpectDamaged<TorchRecord>({
        {"null", {}, {}},  // an empty-slot entry is passed over
        {"1,2;null;3,4", {{{1, 2}}, {{3, 4}}}, {}},
        {"1,2;", {{{1, 2}}}, {{1, 0, P::NotANumber}}},  // a separator after the last entry
        {";;1,2", {{{1, 2}}}, {{0, 0, P::NotANumber}, {1, 0, P::NotANumber}}},
        {"1", {}, {{0, 1, P::TooFewFields}}},
        {"1,2,3;4,5", {{{4, 5}}}, {{0, 2, P::TooManyFields}}},
        {"a,2;4,5", {{{4, 5}}}, {{0, 0, P::NotANumber}}},
        {"1,1e40", {}, {{0, 1, P::OutOfRange}}},
        {"nan,1", {}, {{0, 0, P::NotANumber}}},
        {"Null", {}, {{0, 0, P::NotANumber}}},
    });
}

TEST(TilledGroundRecord, RoundTrips) {
    ExpectRoundTrip<TilledGroundRecord>({}, "");
    ExpectRoundTrip<TilledGroundRecord>({{{3.5f, 4.5f}, true}, {{-2.5f, 0.5f}, false}},
                                        "3.5,4.5,True;-2.5,0.5,False");
}

TEST(TilledGroundRecord, DamagedEntriesAreSkippedAndTheRestLoads) {
    // In "1,2,," field 2 is empty and field 3 is surplus; the report names the boolean because the
    // first problem is the one kept.
    ExpectDamaged<TilledGroundRecord>({
        {"1,2,true;3,4,FALSE", {{{1, 2}, true}, {{3, 4}, false}}, {}},  // booleans in any case
        {"1,2;3,4,True", {{{3, 4}, true}}, {{0, 2, P::TooFewFields}}},
        {"1,2,yes;3,4,True", {{{3, 4}, true}}, {{0, 2, P::NotABool}}},
        {"1,2,,;3,4,True", {{{3, 4}, true}}, {{0, 2, P::NotABool}}},
        {"1,2,True,x", {}, {{0, 3, P::TooManyFields}}},
    });
}

TEST(CropRecord, RoundTrips) {
    ExpectRoundTrip<CropRecord>({}, "");
    // Negative days and the largest 32-bit number must pass unchanged, since the codec checks that
    // a number fits, not that it makes sense for a crop.
    ExpectRoundTrip<CropRecord>({{{12.5f, -3.5f}, "Carrot", 3, 4, 3, false, 0},
                                 {{0.5f, 1.5f}, "Tomato", -2, 0, -1, true, 2147483647}},
                                "12.5,-3.5,Carrot,3,4,3,False,0;0.5,1.5,Tomato,-2,0,-1,True,2147483647");
}

TEST(CropRecord, DamagedEntriesAreSkippedAndTheRestLoads) {
    // The good entry follows each damaged one and stands at 1,1 instead of 2,2, so the result
    // shows that reading picks up again after the semicolon and which entry was loaded.
    const CropRecord::Entry sound{{1, 1}, "Carrot", 1, 2, 1, false, 0};
    const std::string good = "1,1,Carrot,1,2,1,False,0";
    // Fields 0 and 1 are the position, 2 the name, 3 to 5 whole numbers, 6 the boolean and 7 the
    // last number. 2147483648 is one more than an int holds, and 0 does not pass for False.
    ExpectDamaged<CropRecord>({
        {"2,2,,1,2,1,False,0;" + good, {sound}, {{0, 2, P::EmptyName}}},
        {"2,2,Carrot,1,2,1,False;" + good, {sound}, {{0, 7, P::TooFewFields}}},
        {"2,2,Carrot,1,2,1,False,0,9;" + good, {sound}, {{0, 8, P::TooManyFields}}},
        {"2,2,Carrot,1,2147483648,1,False,0;" + good, {sound}, {{0, 4, P::OutOfRange}}},
        {"2,2,Carrot,one,2,1,False,0;" + good, {sound}, {{0, 3, P::NotANumber}}},
        {"2,2,Carrot,1,2,1,0,0;" + good, {sound}, {{0, 6, P::NotABool}}},
        {good + ";null;" + good, {sound, sound}, {}},
    });
}

TEST(CraftingEquipmentRecord, RoundTrips) {
    ExpectRoundTrip<CraftingEquipmentRecord>({}, "");
    ExpectRoundTrip<CraftingEquipmentRecord>(
        {{{5.5f, 6.5f}, "Cauldron", true, 2, 45}, {{-1.5f, 2.5f}, "BrewingBarrel", false, 0, 0}},
        "5.5,6.5,Cauldron,True,2,45;-1.5,2.5,BrewingBarrel,False,0,0");
}

TEST(CraftingEquipmentRecord, DamagedEntriesAreSkippedAndTheRestLoads) {
    const CraftingEquipmentRecord::Entry cauldron{{1, 1}, "Cauldron", false, 0, 0};
    const std::string good = "1,1,Cauldron,False,0,0";
    // The type is field 2, the boolean field 3 and the two whole numbers fields 4 and 5. A number
    // too far below zero is out of range, while 0.5 is not a whole number at all and so counts as
    // not a number.
    ExpectDamaged<CraftingEquipmentRecord>({
        {"2,2,,False,0,0;" + good, {cauldron}, {{0, 2, P::EmptyName}}},
        {"2,2,Cauldron,False,0;" + good, {cauldron}, {{0, 5, P::TooFewFields}}},
        {"2,2,Cauldron,False,-99999999999,0;" + good, {cauldron}, {{0, 4, P::OutOfRange}}},
        {"2,2,Cauldron,Maybe,0,0;" + good, {cauldron}, {{0, 3, P::NotABool}}},
        {"2,2,Cauldron,False,0,0.5;" + good, {cauldron}, {{0, 5, P::NotANumber}}},
        // Any other type stays as stored; the loader makes a brewing barrel of it.
        {"1,1,cauldron,False,0,0", {{{1, 1}, "cauldron", false, 0, 0}}, {}},
    });
}

}  // namespace
}  // namespace furrow
