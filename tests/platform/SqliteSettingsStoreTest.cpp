// The SQLite store on disk: what survives closing, and how it turns away files it must not use.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "SettingsTestDirectory.hpp"
#include "platform/DataDirectory.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/SettingsGroup.hpp"
#include "platform/SqliteSettingsStore.hpp"

namespace furrow {
namespace {

// Reports a failed open but still returns, with a null pointer, since a fatal ASSERT cannot be
// used in a function that returns a value. A caller that goes on to use the store has to check it.
std::unique_ptr<SqliteSettingsStore> OpenOrFail(const std::string& path) {
    std::string error;
    auto store = SqliteSettingsStore::Open(path, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// Builds a database the way another tool would, bypassing the store.
void RunRawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    sqlite3_free(message);
    // As the last connection, this folds any write-ahead log back into the file, so the whole
    // change is in the main file afterwards.
    sqlite3_close(db);
}

// Bare names, so that sets compared before and after show any side file, such as the log named
// settings.db-wal.
std::set<std::string> FilesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Runs `body` in a child process and answers what it wrote to the pipe; the child exits with 0.
std::string RunInChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string answer = body();
        ssize_t written = write(pipeEnds[1], answer.data(), answer.size());
        // _exit skips the fixture's destructor, so the child does not delete the test directory
        // that the parent still needs, and it does not go on to run the remaining tests.
        _exit(written == ssize_t(answer.size()) ? 0 : 1);
    }
    // The parent's own write end has to go, or the read below would never see the end of the pipe.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    // Reads to the end before waiting: a child with more to say than the pipe holds would
    // otherwise block in write while the parent waited for it.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return answer;
}

// File permissions mean nothing to root, so the permission cases run as "nobody" when we are root.
void BecomeUnprivileged() {
    if (geteuid() != 0) return;
    // The group goes first, because a process that has given up root may no longer change it. Exit
    // status 3 then fails the check in RunInChild.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

// Opens in a child because giving up root cannot be undone in the test process. A store that opens
// after all answers "opened", which holds none of the expected words.
std::string OpenErrorAsUnprivileged(const std::string& path) {
    return RunInChild([&] {
        BecomeUnprivileged();
        std::string error;
        auto store = SqliteSettingsStore::Open(path, error);
        return store ? std::string("opened") : error;
    });
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    // A real save made by the store itself, closed cleanly.
    void WriteSave(int keys) {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        // Declared after the store, so it is destroyed first: the group ends while the store is
        // still open, and the store closes after that.
        SettingsGroup group(*store);
        // Key0 holds 100 a's, Key1 100 b's and Key25 100 z's; the case that changes a value in
        // place looks for those z's.
        for (int i = 0; i < keys; ++i)
            store->SetString("Key" + std::to_string(i), std::string(100, 'a' + i % 26));
        store->SetInt("CurrentDay", 5);
    }

    SettingsTestDirectory directory;
    std::string path = directory.SettingsFile();
};

TEST_F(SqliteSettingsStoreTest, EverythingWrittenIsThereAfterReopening) {
    // Serves as the model: it gets the same calls as the SQLite store, so the two lists must agree
    // after reopening.
    MemorySettingsStore expected;
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        for (SettingsStore* target :
             {static_cast<SettingsStore*>(store.get()), static_cast<SettingsStore*>(&expected)}) {
            target->SetInt("CurrentDay", 12);
            target->SetInt("PlayerTotalGold", -15);
            target->SetString("WeatherIndex", "Monsoon");
            target->SetString("Unicode 🌾", "Grüße");
            target->SetString("Empty", "");
            target->SetString("Large", std::string(300000, 'z'));
            target->SetString("Deleted", "soon gone");
            target->DeleteKey("Deleted");
            SettingsGroup group(*target);
            target->SetString("PlayerInventory", "null;StoneAxe,1,1000");
            target->SetInt("PlayerInventorySize", 10);
        }
    }
    auto reopened = OpenOrFail(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->All(), expected.All());
}

TEST_F(SqliteSettingsStoreTest, ClosingLeavesOnlyTheDatabaseFile) {
    WriteSave(10);
    EXPECT_EQ(FilesIn(directory.Path()), std::set<std::string>{"settings.db"});
}

TEST_F(SqliteSettingsStoreTest, DeleteAllIsKeptAcrossReopening) {
    WriteSave(10);
    // The temporary store is closed at the end of this statement. Kept open, it would make the
    // next open fail as locked.
    OpenOrFail(path)->DeleteAll();
    EXPECT_TRUE(OpenOrFail(path)->All().empty());
}

TEST_F(SqliteSettingsStoreTest, MissingDirectoriesAreCreated) {
    std::string nested = directory.File("a/b/c/settings.db");
    OpenOrFail(nested)->SetInt("MuteVolume", 1);
    EXPECT_EQ(OpenOrFail(nested)->GetInt("MuteVolume"), 1);
}

TEST_F(SqliteSettingsStoreTest, DefaultDataDirectoryHoldsSettingsDb) {
    EXPECT_EQ(DataDirectory::SettingsFile(directory.Path()), path);
}

TEST_F(SqliteSettingsStoreTest, ADirectoryThatCannotBeMadeIsReported) {
    SettingsTestDirectory::WriteBytes(directory.File("plain-file"), "not a directory");
    std::string error;
    // A plain file where a directory is needed stops the creation whoever runs the test, root
    // included.
    auto store = SqliteSettingsStore::Open(directory.File("plain-file/settings.db"), error);
    EXPECT_EQ(store, nullptr);
    EXPECT_NE(error.find("plain-file/settings.db"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot create its directory"), std::string::npos) << error;
    EXPECT_EQ(SettingsTestDirectory::ReadBytes(directory.File("plain-file")), "not a directory");
}

TEST_F(SqliteSettingsStoreTest, APathThatIsADirectoryIsReported) {
    std::filesystem::create_directory(path);
    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(path, error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

std::string RandomBytes(size_t count) {
    std::mt19937 random(1234);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = char(random() & 0xff);
    return bytes;
}

// How a file gets damaged, starting from a good save (or from nothing), and the words we expect.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
    // A piece of the error text. The test also uses it to tell the newer version from the other
    // cases, in which the file counts as unreadable.
    const char* expected;
};
void PrintTo(const DamageCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

void Replace(const std::string& path, const std::string& bytes) {
    SettingsTestDirectory::WriteBytes(path, bytes);
}

// Changes one byte inside a stored value, where SQLite keeps no check of its own.
void ChangeAByteOf(const std::string& path, const std::string& value) {
    std::string bytes = SettingsTestDirectory::ReadBytes(path);
    // The first match is the one changed. The value has to lie in the file in one piece, so only
    // short values will do.
    size_t at = bytes.find(value);
    ASSERT_NE(at, std::string::npos) << "the value is not in the file as it is";
    // Flips the lowest bit of the middle byte, so lengths and record layout stay valid. For 100
    // z's, byte 50 turns from z (0x7a) into { (0x7b).
    bytes[at + value.size() / 2] ^= 0x01;
    Replace(path, bytes);
}

// Another tool's change to a save, made in a rollback journal as such tools do, so that the file is
// left as that tool leaves it: a store that switched it back to write-ahead logging would show.
void AlterWithAnotherTool(const std::string& path, const std::string& sql) {
    RunRawSql(path, "PRAGMA journal_mode = DELETE; " + sql);
}

// Runs from files that are no database, through cut pages and wrong sums, to sound databases of
// the wrong layout. In the case of a header followed by garbage, the length 16 takes in the zero
// byte that ends SQLite's header text, and 16 + 8176 gives 8192 bytes.
const DamageCase kDamageCases[] = {
    {"TextFile", [](const std::string& p) { Replace(p, "CurrentDay=4\nWeatherIndex=Winter\n"); },
     "not a settings database"},
    {"RandomBytes", [](const std::string& p) { Replace(p, RandomBytes(16384)); }, "not a settings database"},
    {"SqliteHeaderThenGarbage",
     [](const std::string& p) { Replace(p, std::string("SQLite format 3\0", 16) + RandomBytes(8176)); },
     "not a settings database"},
    {"Truncated",
     [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2 + 100); },
     "damaged"},
    {"ScrambledPage",
     [](const std::string& p) {
         std::string bytes = SettingsTestDirectory::ReadBytes(p);
         std::string noise = RandomBytes(4096);
         // Replaces bytes 4096 to 8191 and leaves the first 4096, with SQLite's file header, as
         // they were, so the file still looks like a database at its start.
         bytes.replace(4096, noise.size(), noise);
         Replace(p, bytes);
     },
     "damaged"},
    {"AnotherProgramsDatabase",
     [](const std::string& p) {
         // Without this the new table would be added to the save instead of standing in a database
         // of its own.
         std::filesystem::remove(p);
         RunRawSql(p,
                   "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 3);");
     },
     "another program"},
    {"NewerVersion", [](const std::string& p) { RunRawSql(p, "PRAGMA user_version = 1000;"); },
     "newer version"},
    {"SettingsTableMissing", [](const std::string& p) { RunRawSql(p, "DROP TABLE settings;"); }, "layout"},
    {"SettingsTableOfAnotherShape",
     [](const std::string& p) {
         RunRawSql(p, "DROP TABLE settings; CREATE TABLE settings (name TEXT, payload BLOB);");
     },
     "layout"},
    {"OneByteShort",
     [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) - 1); },
     "damaged"},
    {"AValueChangedInPlace", [](const std::string& p) { ChangeAByteOf(p, std::string(100, 'z')); },
     "damaged"},
    {"AnIntegerChangedInPlace",
     [](const std::string& p) {
         // The record of CurrentDay = 5 ends in its name and the one byte of the integer.
         std::string bytes = SettingsTestDirectory::ReadBytes(p);
         // A NULL text takes no bytes in a record's body, so the number follows the name directly.
         // CurrentDay has 10 letters, which puts the 5 at offset 10 from the match.
         size_t at = bytes.find("CurrentDay\x05");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 10] = '\x04';
         Replace(p, bytes);
     },
     "damaged"},
    {"TheChecksumChanged",
     [](const std::string& p) { RunRawSql(p, "UPDATE checksum SET hashSum = hashSum + 1;"); }, "damaged"},
    {"AValueChangedWithoutTheChecksum",
     [](const std::string& p) {
         // The new value satisfies the table's constraints, and SQLite itself finds nothing wrong;
         // only the stored sum disagrees.
         RunRawSql(p, "UPDATE settings SET intValue = 6 WHERE name = 'CurrentDay';");
     },
     "damaged"},
    {"TheChecksumRowGone", [](const std::string& p) { RunRawSql(p, "DELETE FROM checksum;"); }, "damaged"},
    {"NoSettingsTableInARollbackJournal",
     [](const std::string& p) { AlterWithAnotherTool(p, "DROP TABLE settings;"); }, "layout"},
    {"OtherColumnTypes",
     [](const std::string& p) {
         // The column names are the same but two types differ, so comparing names alone would not
         // be enough.
         AlterWithAnotherTool(p,
                              "DROP TABLE settings; CREATE TABLE settings (name TEXT PRIMARY KEY NOT NULL,"
                              " textValue BLOB, intValue TEXT) WITHOUT ROWID;");
     },
     "layout"},
    {"NoConstraints",
     [](const std::string& p) {
         // Names and types match here; what the table lacks is its CHECK clauses.
         AlterWithAnotherTool(p,
                              "DROP TABLE settings; CREATE TABLE settings (name TEXT PRIMARY KEY NOT NULL,"
                              " textValue TEXT, intValue INTEGER) WITHOUT ROWID;");
     },
     "layout"},
    {"NoChecksumTable", [](const std::string& p) { AlterWithAnotherTool(p, "DROP TABLE checksum;"); },
     "layout"},
    {"AnotherChecksumTable",
     [](const std::string& p) {
         AlterWithAnotherTool(p,
                              "DROP TABLE checksum; CREATE TABLE checksum (id INTEGER PRIMARY KEY, hashSum);"
                              "INSERT INTO checksum VALUES (1, 0);");
     },
     "layout"},
    {"AnExtraIndex",
     [](const std::string& p) { AlterWithAnotherTool(p, "CREATE INDEX byText ON settings (textValue);"); },
     "layout"},
    {"AnExtraTrigger",
     [](const std::string& p) {
         // RAISE(IGNORE) quietly cancels each delete, so a store that took this file would find
         // its deleted keys still there.
         AlterWithAnotherTool(
             p, "CREATE TRIGGER keep BEFORE DELETE ON settings BEGIN SELECT RAISE(IGNORE); END;");
     },
     "layout"},
    {"PreviousVersionWithoutTheTable",
     [](const std::string& p) {
         // Version 1 had a settings table and no checksum table, so this file claims that layout
         // while holding neither table.
         AlterWithAnotherTool(p, "DROP TABLE checksum; DROP TABLE settings; PRAGMA user_version = 1;");
     },
     "layout"},
    {"PreviousVersionWithOtherColumnTypes",
     [](const std::string& p) {
         AlterWithAnotherTool(
             p,
             "DROP TABLE checksum; DROP TABLE settings; PRAGMA user_version = 1;"
             "CREATE TABLE settings (name TEXT PRIMARY KEY, textValue BLOB, intValue TEXT);");
     },
     "layout"},
    {"PreviousVersionWithAChecksumTable",
     [](const std::string& p) { AlterWithAnotherTool(p, "PRAGMA user_version = 1;"); }, "layout"},
};

class DamagedSettingsFileTest : public SqliteSettingsStoreTest,
                                public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSettingsFileTest, IsReportedAndLeftAlone) {
    // 300 values of 100 letters fill about 30 KB, so there are several pages to cut, scramble and
    // change.
    WriteSave(300);
    GetParam().damage(path);
    // Taken after the damage and before the open, so the comparison below shows only what Open
    // did.
    const std::string before = SettingsTestDirectory::ReadBytes(path);
    const auto filesBefore = FilesIn(directory.Path());

    std::string error;
    bool unreadable = false;
    auto store = SqliteSettingsStore::Open(path, error, &unreadable);

    EXPECT_EQ(store, nullptr);
    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    // A backup may stand in for a damaged file, not for one a newer game wrote.
    EXPECT_EQ(unreadable, std::string(GetParam().expected) != "newer version");
    EXPECT_EQ(SettingsTestDirectory::ReadBytes(path), before) << "the file was changed";
    EXPECT_EQ(FilesIn(directory.Path()), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettingsFileTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SqliteSettingsStoreTest, AnEmptyFileBecomesANewStore) {
    SettingsTestDirectory::WriteBytes(path, "");
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->All().empty());
}

// A save as the build before the checksum wrote it: the same settings table, layout version 1.
const std::string kPreviousLayout =
    "PRAGMA application_id = 1182102130; PRAGMA user_version = 1; PRAGMA journal_mode = WAL;"
    "CREATE TABLE settings ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " textValue TEXT CHECK (textValue IS NULL OR typeof(textValue) = 'text'),"
    " intValue INTEGER CHECK (intValue IS NULL OR (typeof(intValue) = 'integer'"
    "  AND intValue BETWEEN -2147483648 AND 2147483647)),"
    " CHECK ((textValue IS NULL) <> (intValue IS NULL))"
    ") WITHOUT ROWID;";

TEST_F(SqliteSettingsStoreTest, ASaveOfThePreviousLayoutOpensAndIsGuardedFromThenOn) {
    RunRawSql(path, kPreviousLayout +
                        "INSERT INTO settings VALUES ('FarmName', 'Sunny Meadow Farm', NULL),"
                        " ('PlayerTotalGold', NULL, 500);");
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->All(),
                  (std::vector<SettingsStore::Entry>{{"FarmName", false, "Sunny Meadow Farm", 0},
                                                     {"PlayerTotalGold", true, "", 500}}));
        // A write after the upgrade has to move the checksum along with it, or the next open would
        // report damage.
        store->SetInt("PlayerTotalGold", 480);
    }
    EXPECT_EQ(OpenOrFail(path)->GetInt("PlayerTotalGold"), 480) << "the checksum made at the upgrade is kept";

    // Byte 8 of the 17, the a in Meadow, turns from 0x61 into 0x60. The earlier layout had no sum
    // to catch that; the upgraded file has.
    ChangeAByteOf(path, "Sunny Meadow Farm");
    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(path, error), nullptr);
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST_F(SqliteSettingsStoreTest, ADamagedSaveKeepsTheLogOfTheRunThatCrashed) {
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        store->SetString("Aardvark", "Sunny Meadow Farm");  // sorts first: its page is not in the log below
    }
    // Adds enough rows to put Later on another page than Aardvark. If Aardvark's page were in the
    // log, SQLite would read it from there and miss the damaged copy in the file.
    WriteSave(300);
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = SqliteSettingsStore::Open(path, error);
        if (!store) _exit(2);
        store->SetString("Later", "only in the log");
        // Killed with the store open, the child leaves its log behind; a clean close would fold it
        // into the file and delete it.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with status " << status;
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    ChangeAByteOf(path, "Sunny Meadow Farm");
    // Both are read after the damage. The log holds the only copy of Later, so a refused open has
    // to leave it untouched as well as the file.
    const std::string file = SettingsTestDirectory::ReadBytes(path);
    const std::string log = SettingsTestDirectory::ReadBytes(path + "-wal");

    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(path, error), nullptr);
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(SettingsTestDirectory::ReadBytes(path), file) << "the log was folded into the file";
    EXPECT_EQ(SettingsTestDirectory::ReadBytes(path + "-wal"), log);
}

// Whatever was there before a new store is made, and so what must be there after making it failed.
struct NewStoreCase {
    const char* name;
    // True starts from a file of zero bytes, which must still be there, and still be empty, after
    // the failed open.
    bool emptyFileThere;
};
void PrintTo(const NewStoreCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class NewStoreOnAFullDiskTest : public SqliteSettingsStoreTest,
                                public ::testing::WithParamInterface<NewStoreCase> {};

TEST_P(NewStoreOnAFullDiskTest, LeavesNothingOfItsOwn) {
    if (GetParam().emptyFileThere) SettingsTestDirectory::WriteBytes(path, "");
    const auto filesBefore = FilesIn(directory.Path());

    // A file-size limit below one page stands in for a full disk (and holds for root too).
    std::string error = RunInChild([&] {
        // With the signal ignored, a write past the limit no longer kills the process but fails
        // with an error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string problem;
        auto store = SqliteSettingsStore::Open(path, problem);
        return store ? std::string("opened") : problem;
    });

    // SQLite calls a write cut short by the limit an I/O error, and a write into a full disk "full".
    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("disk I/O error"), std::string::npos) << error;
    EXPECT_EQ(FilesIn(directory.Path()), filesBefore);
    if (GetParam().emptyFileThere) {
        EXPECT_EQ(SettingsTestDirectory::ReadBytes(path), "");
    }
    // The limit and the ignored signal were set in the child, so the parent opens without them.
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr) << "once there is room the store is made";
    EXPECT_TRUE(store->All().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NewStoreOnAFullDiskTest,
                         ::testing::Values(NewStoreCase{"NoFileYet", false},
                                           NewStoreCase{"AnEmptyFile", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SqliteSettingsStoreTest, AStoreOpenInAnotherProcessIsReportedAsLocked) {
    WriteSave(5);
    // One pipe each way: the child says when its store is open, then holds it until the parent has
    // tried.
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = SqliteSettingsStore::Open(path, error);
        char signal = store ? 'y' : 'n';
        // The read blocks until the parent writes, which keeps the store, and with it the lock, in
        // place.
        if (write(fromChild[1], &signal, 1) != 1 || read(toChild[0], &signal, 1) < 0) _exit(1);
        _exit(0);
    }
    char opened = 0;
    ASSERT_EQ(read(fromChild[0], &opened, 1), 1);
    ASSERT_EQ(opened, 'y');

    std::string error;
    EXPECT_EQ(SqliteSettingsStore::Open(path, error), nullptr);
    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("locked"), std::string::npos) << error;

    ASSERT_EQ(write(toChild[1], "x", 1), 1);
    int status = 0;
    // The lock is gone only once the child has ended, so the reopening has to wait for that.
    waitpid(child, &status, 0);
    EXPECT_EQ(OpenOrFail(path)->GetInt("CurrentDay"), 5) << "the lock goes with the other process";
}

TEST_F(SqliteSettingsStoreTest, ASecondStoreInTheSameProcessIsTurnedAway) {
    auto first = OpenOrFail(path);
    std::string error;
    // POSIX record locks do not shut out the process that holds them, so this case is checked
    // apart from the one with two processes.
    EXPECT_EQ(SqliteSettingsStore::Open(path, error), nullptr);
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    // The first store has to go on working after the second was refused.
    first->SetInt("CurrentDay", 2);
    EXPECT_EQ(first->GetInt("CurrentDay"), 2);
}

struct PermissionCase {
    const char* name;
    std::filesystem::perms file, directory;
    const char* expected;
};
void PrintTo(const PermissionCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// When the tests run as root the child becomes nobody, and the others bits decide. ReadOnly grants
// reading to the owner and to others, so it means the same whichever of them opens the file.
const PermissionCase kPermissionCases[] = {
    {"Unreadable", std::filesystem::perms::none, std::filesystem::perms::all, "cannot be opened"},
    {"ReadOnly", std::filesystem::perms::owner_read | std::filesystem::perms::others_read,
     std::filesystem::perms::all, "permission denied"},
    {"DirectoryNotWritable", std::filesystem::perms::all,
     std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
         std::filesystem::perms::others_exec,
     "permission denied"},
};

class SettingsFilePermissionTest : public SqliteSettingsStoreTest,
                                   public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(SettingsFilePermissionTest, IsReportedAndLeftAlone) {
    WriteSave(20);
    const std::string before = SettingsTestDirectory::ReadBytes(path);
    std::filesystem::permissions(path, GetParam().file);
    // mkdtemp makes the directory for its owner alone. The cases about the file open it to all, so
    // that the file's own permissions are what stops the child.
    std::filesystem::permissions(directory.Path(), GetParam().directory);

    std::string error = OpenErrorAsUnprivileged(path);

    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_EQ(SettingsTestDirectory::ReadBytes(path), before);
    EXPECT_EQ(FilesIn(directory.Path()), std::set<std::string>{"settings.db"});
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFilePermissionTest, ::testing::ValuesIn(kPermissionCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The child: fills the disk (a file-size limit stands in for a full disk) while writing, then frees it.
// Answers "" when the store behaved, else what went wrong.
std::string WriteWithTheDiskFull(const std::string& path, const std::string& logFile) {
    // Sends the child's stderr, where the store logs, to a file that the parent reads once the
    // child is done.
    FILE* log = std::freopen(logFile.c_str(), "w", stderr);
    std::string error;
    auto store = SqliteSettingsStore::Open(path, error);
    if (!log || !store) return "cannot open: " + error;
    store->SetString("Kept", "yes");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit full = limit;
    // 65536 bytes, far under the 4 MiB value and the 200000 letters below. Only the soft limit is
    // lowered, so the old one can be put back later.
    full.rlim_cur = rlim_t{64} * 1024;
    setrlimit(RLIMIT_FSIZE, &full);

    const std::string big(4 << 20, 'x');
    // Outside any group, this write fails by itself and is logged with its key.
    store->SetString("Alone", big);
    {
        SettingsGroup group(*store);
        store->SetInt("Before", 1);
        // Fails in the middle of the group: Before, already accepted, is undone with it, and After
        // is not stored either.
        store->SetString("Huge", big);
        store->SetInt("After", 2);
    }
    {
        SettingsGroup group(*store);
        store->SetInt("Small", 1);
        // Both writes are taken and only the commit fails, since 200000 letters fit in SQLite's
        // page cache and reach the disk at the end.
        store->SetString("CommittedTooBig", std::string(200000, 'y'));
    }
    std::string problems;
    if (store->GetString("Kept") != "yes") problems += "lost Kept; ";
    for (const char* key : {"Alone", "Before", "Huge", "After", "Small", "CommittedTooBig"}) {
        if (store->HasKey(key)) problems += std::string("kept ") + key + "; ";
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    // Shows that no failed group is left open: the parent finds Later when it reopens the file.
    store->SetString("Later", "written once there is room");
    if (store->GetString("Later") != "written once there is room") problems += "cannot write after; ";
    return problems;
}

TEST_F(SqliteSettingsStoreTest, FailedWritesAreLoggedAndTheStoreCarriesOn) {
    const std::string logFile = directory.File("stderr.txt");
    // The limit, the ignored signal and the redirected stderr stay in the child.
    EXPECT_EQ(RunInChild([&] { return WriteWithTheDiskFull(path, logFile); }), "");

    const std::string log = SettingsTestDirectory::ReadBytes(logFile);
    EXPECT_NE(log.find("could not write 'Alone'"), std::string::npos) << log;
    EXPECT_NE(log.find("dropping its whole group"), std::string::npos) << log;
    EXPECT_NE(log.find("could not commit a group"), std::string::npos) << log;
    EXPECT_EQ(log.find("'Before'"), std::string::npos) << "the write before the failure went fine\n" << log;
    EXPECT_EQ(log.find("'After'"), std::string::npos) << "the rest of a failed group is dropped quietly\n"
                                                      << log;

    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    // Read from the file by a new store, so a value that the child saw only in memory would be
    // missing here.
    EXPECT_EQ(store->All(),
              (std::vector<SettingsStore::Entry>{{"Kept", false, "yes", 0},
                                                 {"Later", false, "written once there is room", 0}}));
}

}  // namespace
}  // namespace furrow
