// A day-end save killed part way: after reopening, the store holds the whole group or none of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "SettingsTestDirectory.hpp"
#include "platform/SqliteSettingsStore.hpp"

namespace furrow {
namespace {

// The first half of the records is written in the inner group, the rest in the outer one.
constexpr int kRecords = 200;
// Steps of the save below: two BeginGroups, the records, the inner EndGroup, two more writes, the commit.
constexpr int kInnerGroupEnded = 2 + kRecords / 2 + 1;
// 2 + 200 + 1 + 2 + 1 = 206 steps, with the inner group ended at 2 + 100 + 1 = 103. A step added
// to or taken from SaveAndGetKilled must be counted here too, or the cases would kill at the wrong
// moment.
constexpr int kSteps = 2 + kRecords + 1 + 2 + 1;

std::string RecordKey(int i) {
    return "Record" + std::to_string(i);
}
std::string OldValue(int i) {
    return "old " + std::to_string(i);
}
// Big enough that the group outgrows SQLite's page cache and spills into the journal before the commit.
std::string NewValue(int i) {
    // 20000 letters each make about 4 MB for 200 records. The letters repeat every 26 records, so
    // the number at the end keeps record 0 and record 26 apart.
    return std::string(20000, char('A' + i % 26)) + std::to_string(i);
}

// The child: a save in two nested groups, killed by SIGKILL once `killAfter` steps are done.
[[noreturn]] void SaveAndGetKilled(const std::string& path, int killAfter) {
    std::string error;
    auto store = SqliteSettingsStore::Open(path, error);
    if (!store) _exit(2);
    int steps = 0;
    auto step = [&] {
        // SIGKILL cannot be caught, so nothing is closed or flushed: the store's destructor does
        // not run and the files stay as the last step left them.
        if (++steps == killAfter) raise(SIGKILL);
    };
    store->SetInt("OutsideTheGroup", 7);
    store->BeginGroup(), step();
    store->BeginGroup(), step();
    for (int i = 0; i < kRecords / 2; ++i) store->SetString(RecordKey(i), NewValue(i)), step();
    store->EndGroup(), step();
    for (int i = kRecords / 2; i < kRecords; ++i) store->SetString(RecordKey(i), NewValue(i)), step();
    store->SetInt("CurrentDay", 2), step();
    store->DeleteKey("Gone"), step();
    store->EndGroup(), step();
    _exit(3);  // never reached: the last step kills
}

struct CrashCase {
    const char* name;
    int killAfter;
    bool committed;
};
void PrintTo(const CrashCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const CrashCase kCrashCases[] = {
    {"RightAfterBeginGroup", 1, false},
    {"AfterTheFirstWrite", 3, false},
    {"HalfWayThroughTheInnerGroup", 2 + kRecords / 4, false},
    {"RightAfterTheInnerGroupEnded", kInnerGroupEnded, false},
    {"InTheOuterGroup", kInnerGroupEnded + kRecords / 4, false},
    {"AfterTheLastWriteBeforeTheCommit", kSteps - 1, false},
    {"RightAfterTheCommit", kSteps, true},
};

class SettingsCrashTest : public ::testing::TestWithParam<CrashCase> {
protected:
    void SetUp() override {
        std::string error;
        // This store is local so that it is closed before the test forks: an SQLite connection
        // must not be carried into a child, and the child has to open the file itself.
        auto store = SqliteSettingsStore::Open(path, error);
        ASSERT_NE(store, nullptr) << error;
        for (int i = 0; i < kRecords; ++i) store->SetString(RecordKey(i), OldValue(i));
        store->SetInt("CurrentDay", 1);
        store->SetString("Gone", "still here");
    }

    SettingsTestDirectory directory;
    std::string path = directory.SettingsFile();
};

TEST_P(SettingsCrashTest, KeepsAllOfTheGroupOrNone) {
    const CrashCase& crash = GetParam();
    pid_t child = fork();
    if (child == 0) SaveAndGetKilled(path, crash.killAfter);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Exit status 2 would mean that the child could not open the store, 3 that it ran past its
    // last step.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended with status " << status;
    // Only the case with everything written but the commit checks that more than 1 MiB reached the
    // log. Without that, the group might have been held in memory alone, and finding none of it
    // would prove little.
    if (!crash.committed && crash.killAfter == kSteps - 1) {
        ASSERT_GT(std::filesystem::file_size(path + "-wal"), 1u << 20) << "the group never reached the disk";
    }

    std::string error;
    auto store = SqliteSettingsStore::Open(path, error);
    ASSERT_NE(store, nullptr) << error;
    // Old and new are counted separately, so a cut or mixed value, which matches neither, leaves
    // the expected count short of 200.
    int oldRecords = 0, newRecords = 0;
    for (int i = 0; i < kRecords; ++i) {
        std::string value = store->GetString(RecordKey(i));
        oldRecords += value == OldValue(i);
        newRecords += value == NewValue(i);
    }
    EXPECT_EQ(newRecords, crash.committed ? kRecords : 0);
    EXPECT_EQ(oldRecords, crash.committed ? 0 : kRecords);
    EXPECT_EQ(store->GetInt("CurrentDay"), crash.committed ? 2 : 1);
    EXPECT_EQ(store->HasKey("Gone"), !crash.committed);
    EXPECT_EQ(store->GetInt("OutsideTheGroup"), 7) << "a write outside a group is committed at once";
}

INSTANTIATE_TEST_SUITE_P(KilledAt, SettingsCrashTest, ::testing::ValuesIn(kCrashCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace furrow
