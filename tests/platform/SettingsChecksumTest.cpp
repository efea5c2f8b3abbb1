// How a stored row is hashed for the save's checksum: every part of a row counts, and a row hashes the
// same before it is written as when it is read back.
#include "platform/SettingsChecksum.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace furrow {
namespace {

// A row as the store writes it: a text or a number.
struct Row {
    std::string name;
    std::optional<std::string> text;
    std::optional<int> number;
};

std::uint64_t HashBeforeWriting(const Row& row) {
    return SettingsChecksum::RowHash(row.name, row.text ? &*row.text : nullptr,
                                     row.number ? &*row.number : nullptr);
}

// Stores the row's columns exactly as `values` (SQL) gives them and hashes the row read back.
std::uint64_t HashOfStored(const std::string& values) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    std::string sql =
        "CREATE TABLE settings (name, textValue, intValue); INSERT INTO settings VALUES " + values;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, textValue, intValue FROM settings", -1, &statement, nullptr);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    std::uint64_t hash = SettingsChecksum::RowHash(statement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return hash;
}

// Saves on disk hold sums of these hashes: were one to change, every existing save would be turned away
// as damaged.
TEST(SettingsChecksumTest, RowHashesAreTheOnesSavesHold) {
    const struct {
        Row row;
        std::uint64_t hash;
    } cases[] = {
        {{"CurrentDay", std::nullopt, 5}, 0x9c562afb3f6b27b5u},
        {{"PlayerName", "Ann", std::nullopt}, 0x06ac1ce67c94e5f1u},
        {{"", "", std::nullopt}, 0xc490ecc2654e8fd6u},
        {{"Gold", std::nullopt, INT_MIN}, 0xd777909d81928789u},
    };
    for (const auto& [row, hash] : cases) EXPECT_EQ(HashBeforeWriting(row), hash) << row.name;
}

TEST(SettingsChecksumTest, ChangingAnyPartOfARowChangesItsHash) {
    const Row rows[] = {
        {"Gold", std::nullopt, 12},   {"Gole", std::nullopt, 12},   {"Gold", std::nullopt, 13},
        {"Gold", "12", std::nullopt}, {"Gold", "13", std::nullopt}, {"Gold", "", std::nullopt},
        {"Gold", std::nullopt, 0},    {"Gold1", "2", std::nullopt}, {"Gold", "12 ", std::nullopt},
        {"", "Gold12", std::nullopt}, {"Gold", std::nullopt, -12},
    };
    std::set<std::uint64_t> hashes;
    for (const Row& row : rows) hashes.insert(HashBeforeWriting(row));
    EXPECT_EQ(hashes.size(), std::size(rows)) << "two different rows share a hash";
}

TEST(SettingsChecksumTest, AStoredRowHashesAsItDidBeforeItWasWritten) {
    EXPECT_EQ(HashOfStored("('Gold', NULL, 12)"), HashBeforeWriting({"Gold", std::nullopt, 12}));
    EXPECT_EQ(HashOfStored("('Name', 'Ann', NULL)"), HashBeforeWriting({"Name", "Ann", std::nullopt}));
    EXPECT_EQ(HashOfStored("('Low', NULL, -2147483648)"), HashBeforeWriting({"Low", std::nullopt, INT_MIN}));
}

// A damaged file can hold any type in any column; the hash takes each as it is, so such a row never
// passes for the one that was written.
TEST(SettingsChecksumTest, AValueThatChangedTypeOnDiskNoLongerMatches) {
    const std::uint64_t written = HashBeforeWriting({"Gold", std::nullopt, 12});
    for (const char* damaged : {"('Gold', NULL, '12')", "('Gold', NULL, 12.0)", "('Gold', NULL, x'0c')",
                                "('Gold', 12, NULL)", "(x'476f6c64', NULL, 12)"}) {
        EXPECT_NE(HashOfStored(damaged), written) << damaged;
    }
}

}  // namespace
}  // namespace furrow
