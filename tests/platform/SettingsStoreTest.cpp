// The behaviour every stored-settings implementation shares, run against each of them.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "SettingsTestDirectory.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/SettingsGroup.hpp"
#include "platform/SqliteSettingsStore.hpp"

namespace furrow {
namespace {

// Makes a fresh store for each test. The fixture asks both kinds for a store in the same way, so
// one test body runs against either.
struct MemoryStoreKind {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

// The directory is a member so that it lives as long as the kind does, and the database file stays
// there while the store is open.
struct SqliteStoreKind {
    SettingsTestDirectory directory;
    std::unique_ptr<SettingsStore> Make() {
        std::string error;
        auto store = SqliteSettingsStore::Open(directory.SettingsFile(), error);
        EXPECT_EQ(error, "");
        return store;
    }
};

template <class Kind>
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = kind.Make();
        ASSERT_NE(store, nullptr);
    }
    // Members are destroyed in reverse order, so the store closes its file before the kind removes
    // the directory that holds it. Swapping these two would remove the files under an open store.
    Kind kind;
    std::unique_ptr<SettingsStore> store;
};

using StoreKinds = ::testing::Types<MemoryStoreKind, SqliteStoreKind>;
class StoreKindNames {
public:
    // gtest passes the type's index, which is not needed: the type itself picks the name. Any kind
    // other than the memory one is called Sqlite, so a third kind needs a branch of its own here.
    template <class Kind>
    static std::string GetName(int) {
        return std::is_same_v<Kind, MemoryStoreKind> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(SettingsStoreTest, StoreKinds, StoreKindNames);

// Appends numbered rows until the text holds at least 1 MiB (1u << 20 = 1048576 bytes). The row
// number changes each time, so a piece lost or repeated in storage would show in the comparison.
std::string LargeText() {
    std::string text;
    for (int i = 0; text.size() < (1u << 20); ++i) text += "Row" + std::to_string(i) + ",12.5,-3,True;";
    return text;
}

struct StringCase {
    std::string key, value;
};
const std::vector<StringCase>& StringCases() {
    // Built once, on first use, so the large text is not made again for each loop. The Nul case
    // passes its length because a plain literal would end at the zero byte: 6 letters, the zero
    // and 5 more letters make 12.
    static const std::vector<StringCase> cases = {
        {"WeatherIndex", "Monsoon"},
        {"PlayerInventory", "WormBait,3,1000;null;CopperCan,1,7;StoneAxe,1,1000"},
        {"Empty", ""},
        {"Unicode", "Grüße, 日本語, ñandú 🌾"},
        {"Кошка 🐈", "a key that is not ASCII"},
        {"", "the empty key"},
        {"Nul", std::string("before\0after", 12)},
        {"Quotes", "'); DROP TABLE settings; --"},
        {"Large", LargeText()},
    };
    return cases;
}

struct IntCase {
    std::string key;
    int value;
};
const std::vector<IntCase> kIntCases = {
    {"Zero", 0},      {"One", 1},       {"Penalty", -15}, {"PlayerTotalGold", 1000000},
    {"Max", INT_MAX}, {"Min", INT_MIN},
};

TYPED_TEST(SettingsStoreTest, StringsReadBackAsWritten) {
    for (const auto& [key, value] : StringCases()) this->store->SetString(key, value);
    for (const auto& [key, value] : StringCases()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(this->store->HasKey(key));
        EXPECT_EQ(this->store->GetString(key, "default"), value);
        EXPECT_EQ(this->store->GetInt(key, -7), -7) << "a string never reads as an integer";
    }
}

TYPED_TEST(SettingsStoreTest, IntegersReadBackAsWritten) {
    for (const auto& [key, value] : kIntCases) this->store->SetInt(key, value);
    for (const auto& [key, value] : kIntCases) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(this->store->HasKey(key));
        // The default, 12345, is none of the stored values, so a fallback cannot pass for a real
        // read. That matters most for Zero, which equals what GetInt answers when no default is
        // given.
        EXPECT_EQ(this->store->GetInt(key, 12345), value);
        EXPECT_EQ(this->store->GetString(key, "default"), "default") << "an integer never reads as a string";
    }
}

TYPED_TEST(SettingsStoreTest, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(this->store->HasKey("CurrentDay"));
    EXPECT_EQ(this->store->GetInt("CurrentDay"), 0);
    EXPECT_EQ(this->store->GetInt("CurrentDay", 4), 4);
    EXPECT_EQ(this->store->GetString("WeatherIndex"), "");
    EXPECT_EQ(this->store->GetString("WeatherIndex", "Summer"), "Summer");
}

TYPED_TEST(SettingsStoreTest, DigitsStoredAsTextStayText) {
    this->store->SetString("CurrentDay", "12");
    EXPECT_EQ(this->store->GetInt("CurrentDay", -1), -1);
    EXPECT_EQ(this->store->GetString("CurrentDay"), "12");
}

TYPED_TEST(SettingsStoreTest, AWriteOfTheOtherKindReplacesTheValue) {
    this->store->SetString("MuteVolume", "yes");
    this->store->SetInt("MuteVolume", 1);
    EXPECT_EQ(this->store->GetInt("MuteVolume"), 1);
    EXPECT_EQ(this->store->GetString("MuteVolume", "gone"), "gone");
    this->store->SetString("MuteVolume", "back");
    EXPECT_EQ(this->store->GetInt("MuteVolume", -1), -1);
    // An entry is the key, whether it is an integer, the text and the number; the field not in use
    // is empty or 0. A single entry with no 1 left in it shows that the old integer went away.
    EXPECT_EQ(this->store->All(), (std::vector<SettingsStore::Entry>{{"MuteVolume", false, "back", 0}}));
}

TYPED_TEST(SettingsStoreTest, ALaterWriteWins) {
    this->store->SetInt("PlayerTotalGold", 50);
    this->store->SetInt("PlayerTotalGold", 75);
    this->store->SetString("WeatherIndex", "Summer");
    this->store->SetString("WeatherIndex", "Winter");
    EXPECT_EQ(this->store->GetInt("PlayerTotalGold"), 75);
    EXPECT_EQ(this->store->GetString("WeatherIndex"), "Winter");
    EXPECT_EQ(this->store->All().size(), 2u);
}

TYPED_TEST(SettingsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    this->store->SetInt("CurrentDay", 3);
    this->store->SetString("WeatherIndex", "Winter");
    this->store->DeleteKey("CurrentDay");
    this->store->DeleteKey("NeverWritten");
    EXPECT_FALSE(this->store->HasKey("CurrentDay"));
    EXPECT_EQ(this->store->GetInt("CurrentDay", 9), 9);
    EXPECT_EQ(this->store->GetString("WeatherIndex"), "Winter");
}

TYPED_TEST(SettingsStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    for (const auto& [key, value] : kIntCases) this->store->SetInt(key, value);
    this->store->SetString("WeatherIndex", "Winter");
    this->store->DeleteAll();
    EXPECT_TRUE(this->store->All().empty());
    EXPECT_FALSE(this->store->HasKey("WeatherIndex"));
    this->store->SetInt("MuteVolume", 1);
    EXPECT_EQ(this->store->All(), (std::vector<SettingsStore::Entry>{{"MuteVolume", true, "", 1}}));
}

TYPED_TEST(SettingsStoreTest, AllListsEveryKeySortedByBytes) {
    // By bytes the empty key comes first, then B (0x42), a (0x61), a2, b (0x62) and ä, whose first
    // UTF-8 byte is 0xC3. A sort that ignored case or followed a language would put B or ä
    // elsewhere.
    this->store->SetString("b", "second");
    this->store->SetInt("ä", 4);
    this->store->SetString("B", "upper");
    this->store->SetInt("a", -1);
    this->store->SetString("", "");
    this->store->SetInt("a2", 2);
    const std::vector<SettingsStore::Entry> expected = {
        {"", false, "", 0},  {"B", false, "upper", 0},  {"a", true, "", -1},
        {"a2", true, "", 2}, {"b", false, "second", 0}, {"ä", true, "", 4},
    };
    EXPECT_EQ(this->store->All(), expected);
}

TYPED_TEST(SettingsStoreTest, NestedGroupsSeeTheirOwnWritesAndKeepThem) {
    this->store->SetInt("CurrentDay", 1);
    this->store->BeginGroup();
    this->store->SetInt("CurrentDay", 2);
    this->store->BeginGroup();
    this->store->SetString("WeatherIndex", "Monsoon");
    this->store->DeleteKey("PlacePlayerPenalty");
    this->store->EndGroup();
    // The inner group has ended but the outer one is still open: the writes are visible now and
    // have to stay so after the last EndGroup.
    EXPECT_EQ(this->store->GetString("WeatherIndex"), "Monsoon");
    EXPECT_EQ(this->store->GetInt("CurrentDay"), 2);
    this->store->EndGroup();
    EXPECT_EQ(this->store->GetInt("CurrentDay"), 2);
    EXPECT_EQ(this->store->GetString("WeatherIndex"), "Monsoon");
}

TYPED_TEST(SettingsStoreTest, ScopedGroupsCommitAndTheStoreWorksAfterwards) {
    {
        SettingsGroup day(*this->store);
        this->store->SetInt("TotalDayCount", 8);
        {
            SettingsGroup inventory(*this->store);
            this->store->SetString("PlayerInventory", "null;null");
            this->store->SetInt("PlayerInventorySize", 2);
        }
        // Runs in the outer group after the inner one has ended, so it wipes the three values
        // written above. Only CurrentYear, written after it, and MuteVolume, written after the
        // group, remain.
        this->store->DeleteAll();
        this->store->SetInt("CurrentYear", 1);
    }
    this->store->SetInt("MuteVolume", 0);
    EXPECT_EQ(this->store->All(),
              (std::vector<SettingsStore::Entry>{{"CurrentYear", true, "", 1}, {"MuteVolume", true, "", 0}}));
}

TYPED_TEST(SettingsStoreTest, ThousandsOfKeysInOneGroup) {
    {
        SettingsGroup group(*this->store);
        for (int i = 0; i < 3000; ++i) this->store->SetInt("Key" + std::to_string(i), i * 7);
    }
    EXPECT_EQ(this->store->All().size(), 3000u);
    EXPECT_EQ(this->store->GetInt("Key2999"), 2999 * 7);
}

TYPED_TEST(SettingsStoreTest, EndingAGroupThatWasNeverBegunIsAProgrammingError) {
    // In a debug build the statement must die with this message on stderr. With NDEBUG defined the
    // macro only runs the statement and expects no death, so EndGroup has to return there.
    EXPECT_DEBUG_DEATH(this->store->EndGroup(), "EndGroup without a matching BeginGroup");
}

}  // namespace
}  // namespace furrow
