// The backup of the day before and the way back to it: the backup is always one whole save, and a
// save that cannot be read at start is kept aside while the backup is offered in its place.
#include "platform/SaveFiles.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

#include "SettingsTestDirectory.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/SaveRecovery.hpp"
#include "platform/SettingsGroup.hpp"
#include "platform/SqliteSettingsStore.hpp"

namespace furrow {
namespace {

std::set<std::string> Names(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

class SaveFilesTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> OpenStore(const std::string& file) {
        std::string error;
        auto store = SqliteSettingsStore::Open(file, error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }
    // A save of `day`, and, when asked, the save of the day before kept as its backup.
    void SaveDays(int day, bool keepBackup) {
        auto store = OpenStore(path);
        if (keepBackup) {
            SettingsGroup group(*store);
            store->SetInt("CurrentDay", day - 1);
            store->SetString("PlayerInventory", "Tomato," + std::to_string(day - 1) + ",1000");
        }
        if (keepBackup) store->WriteBackup();
        SettingsGroup group(*store);
        store->SetInt("CurrentDay", day);
        store->SetString("PlayerInventory", "Tomato," + std::to_string(day) + ",1000");
    }
    static void Damage(const std::string& file) { SettingsTestDirectory::WriteBytes(file, "CurrentDay=4\n"); }

    SettingsTestDirectory directory;
    std::string path = directory.SettingsFile();
    std::string backupPath = SqliteSettingsStore::BackupPath(path);
};

TEST_F(SaveFilesTest, TheBackupIsTheWholeSaveAsItWasAndLeavesNothingElseBehind) {
    SaveDays(5, true);
    EXPECT_EQ(Names(directory.Path()), (std::set<std::string>{"settings.db", "settings.db.backup"}));
    auto backup = OpenStore(backupPath);
    EXPECT_EQ(backup->All(),
              (std::vector<SettingsStore::Entry>{{"CurrentDay", true, "", 4},
                                                 {"PlayerInventory", false, "Tomato,4,1000", 0}}));
}

TEST_F(SaveFilesTest, ANewBackupReplacesTheOldOneAndWhatACrashLeftHalfWritten) {
    SaveDays(5, true);
    SettingsTestDirectory::WriteBytes(backupPath + ".new-Ab12Cd", "half a database");
    SaveDays(9, true);
    EXPECT_EQ(Names(directory.Path()), (std::set<std::string>{"settings.db", "settings.db.backup"}));
    EXPECT_EQ(OpenStore(backupPath)->GetInt("CurrentDay"), 8);
}

TEST_F(SaveFilesTest, NoBackupIsTakenInsideAGroup) {
    auto store = OpenStore(path);
    SettingsGroup group(*store);
    store->SetInt("CurrentDay", 1);
    store->WriteBackup();
    EXPECT_FALSE(std::filesystem::exists(backupPath));
}

// A new game removes the old game's backup: its save damaged before the first night then offers no
// old farm, and a second removal (no backup there) is no problem.
TEST_F(SaveFilesTest, WithTheBackupDeletedADamagedSaveHasNoOldDayToOffer) {
    SaveDays(5, true);
    {
        auto store = OpenStore(path);
        store->DeleteBackup();
        EXPECT_FALSE(std::filesystem::exists(backupPath));
        store->DeleteBackup();
    }
    EXPECT_EQ(Names(directory.Path()), (std::set<std::string>{"settings.db"}));
    Damage(path);
    SaveFiles::Opened opened = SaveFiles::Open(path, "CurrentDay");
    EXPECT_FALSE(opened.backup);
    EXPECT_EQ(opened.store, nullptr) << "the damaged save is said, never the old farm offered";
}

TEST_F(SaveFilesTest, AnUnreadableSaveIsKeptAsideAndTheBackupOffered) {
    SaveDays(5, true);
    Damage(path);
    SaveFiles::Opened opened = SaveFiles::Open(path, "CurrentDay");
    ASSERT_NE(opened.store, nullptr) << opened.error;
    EXPECT_EQ(opened.store->All(), std::vector<SettingsStore::Entry>{}) << "a new save in its place";
    ASSERT_TRUE(opened.backup);
    EXPECT_EQ(opened.backup->front(), (SettingsStore::Entry{"CurrentDay", true, "", 4}));
    EXPECT_EQ(SettingsTestDirectory::ReadBytes(path + ".damaged"), "CurrentDay=4\n");
    EXPECT_NE(opened.problem.find("not a settings database"), std::string::npos) << opened.problem;
    EXPECT_NE(opened.problem.find("settings.db.damaged'"), std::string::npos) << opened.problem;

    // Damaged again: the first damaged file stays as it is.
    opened.store.reset();
    Damage(path);
    EXPECT_NE(SaveFiles::Open(path, "CurrentDay").store, nullptr);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-2"));
}

// The game closed at the menu while it offered the backup: the next start offers it again, since
// without the offer the next new game would remove the farm's only readable copy without asking.
// A save that holds a game, a backup without one, or a save without a game that was never damaged
// (a game left before its first night) offers nothing.
TEST_F(SaveFilesTest, AnOfferLeftUnansweredIsMadeAgainAtTheNextStart) {
    SaveDays(5, true);
    OpenStore(path)->DeleteKey("CurrentDay");
    EXPECT_FALSE(SaveFiles::Open(path, "CurrentDay").backup) << "no save was kept aside";

    SaveDays(5, true);
    Damage(path);
    SaveFiles::Opened(SaveFiles::Open(path, "CurrentDay")).store->SetInt("MuteVolume", 0);

    SaveFiles::Opened again = SaveFiles::Open(path, "CurrentDay");
    ASSERT_NE(again.store, nullptr) << again.error;
    ASSERT_TRUE(again.backup) << "the farm of the day before is still on offer";
    EXPECT_EQ(again.backup->front(), (SettingsStore::Entry{"CurrentDay", true, "", 4}));
    EXPECT_NE(again.problem.find("holds no game"), std::string::npos) << again.problem;
    EXPECT_EQ(again.store->All(), (std::vector<SettingsStore::Entry>{{"MuteVolume", true, "", 0}}))
        << "the save is left as it is";
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2")) << "a readable save is never moved aside";

    again.store->SetInt("CurrentDay", 1);
    again.store.reset();
    EXPECT_FALSE(SaveFiles::Open(path, "CurrentDay").backup) << "a save with a game keeps its own";

    auto store = OpenStore(path);
    store->DeleteAll();
    store->WriteBackup();
    store.reset();
    EXPECT_FALSE(SaveFiles::Open(path, "CurrentDay").backup) << "a backup without a game is no farm";
}

TEST_F(SaveFilesTest, WithoutAReadableBackupNothingIsMovedAndNoGameStarts) {
    for (const bool backupDamaged : {false, true}) {
        SaveDays(5, backupDamaged);
        if (backupDamaged) Damage(backupPath);
        Damage(path);
        const auto before = Names(directory.Path());
        SaveFiles::Opened opened = SaveFiles::Open(path, "CurrentDay");
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_NE(opened.error.find("not a settings database"), std::string::npos) << opened.error;
        EXPECT_FALSE(opened.backup);
        EXPECT_EQ(Names(directory.Path()), before);
        std::filesystem::remove(path);
    }
}

TEST_F(SaveFilesTest, ALockedOrNewerSaveIsNotTakenForADamagedOne) {
    SaveDays(5, true);
    {
        auto running = OpenStore(path);  // another copy of the game holds it
        SaveFiles::Opened opened = SaveFiles::Open(path, "CurrentDay");
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_NE(opened.error.find("locked"), std::string::npos) << opened.error;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version = 1000;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SaveFiles::Opened opened = SaveFiles::Open(path, "CurrentDay");
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST(SaveRecovery, TakingTheBackupReplacesEveryValueInOneGroup) {
    MemorySettingsStore store;
    store.SetInt("MuteVolume", 1);
    store.SetString("StrayKey", "of the new save");
    SaveRecovery recovery;
    EXPECT_FALSE(recovery.Restore(store)) << "nothing offered";
    recovery.Offer("it is damaged", {{"CurrentDay", true, "", 4}, {"WeatherIndex", false, "Winter", 0}});
    EXPECT_TRUE(recovery.Offered());
    EXPECT_TRUE(recovery.Restore(store));
    EXPECT_EQ(store.All(), (std::vector<SettingsStore::Entry>{{"CurrentDay", true, "", 4},
                                                              {"WeatherIndex", false, "Winter", 0}}));
    EXPECT_FALSE(recovery.Offered()) << "the offer is taken once";
}

// A store on a full disk, which keeps none of a group: SqliteSettingsStore drops a group it cannot
// write whole.
class FullDiskStore : public MemorySettingsStore {
public:
    void SetString(const std::string& /*key*/, const std::string& /*value*/) override {}
    void SetInt(const std::string& /*key*/, int /*value*/) override {}
    void DeleteAll() override {}
};

TEST(SaveRecovery, ABackupTheStoreCouldNotKeepIsNotTakenAndStaysOnOffer) {
    FullDiskStore store;
    SaveRecovery recovery;
    recovery.Offer("it is damaged", {{"CurrentDay", true, "", 4}});
    EXPECT_FALSE(recovery.Restore(store));
    EXPECT_TRUE(recovery.Offered()) << "the farm is offered until the save holds it";
}

}  // namespace
}  // namespace furrow
