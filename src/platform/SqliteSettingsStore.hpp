#pragma once
// Stored settings in one SQLite database file: the game's save.
//
// The store holds the file locked for as long as it is open, so a second copy of the game cannot write
// over the first one's save. Every write outside a group is committed (and synced) on its own; a group
// is one transaction. A write that fails (disk full, device gone) is logged to stderr and dropped; a
// failure inside a group drops the whole group, so the file keeps its previous state.
//
// Beside the values the file keeps a checksum of them, changed in the same transaction as every write
// and checked at open: it catches the damage SQLite cannot see, such as a value changed in place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SettingsStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace furrow {

class SqliteSettingsStore : public SettingsStore {
public:
    // Opens the database at `path`, creating it and its directory when missing. On a file that cannot
    // be used (not a settings database, damaged, locked, not readable or writable) answers null and a
    // message naming the file and the problem in `error`; such a file is left exactly as it was. A new
    // file that cannot be made completely (disk full) is not left behind.
    // `unreadable`, when given, tells whether the file failed because it is damaged or no settings
    // database (what a backup can stand in for) rather than locked, out of reach or of a newer version.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string& error,
                                                     bool* unreadable = nullptr);
    // Where the backup of the store at `path` is kept: beside it, with ".backup" added.
    static std::string BackupPath(const std::string& path);
    // An open group that was never ended is rolled back, as if the game had crashed inside it.
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void BeginGroup() override;
    void EndGroup() override;
    std::vector<Entry> All() const override;
    // A copy of the whole database at BackupPath, replacing the one there in a single rename, so the
    // backup is always one whole save. A failure is logged; the store itself is never touched.
    void WriteBackup() override;
    // Removes the file at BackupPath; none there is no problem, a failure is logged.
    void DeleteBackup() override;

    const std::string& Path() const { return path_; }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteSettingsStore(sqlite3* db, std::string path);
    // Writes an empty store of the current layout into the new, empty file at `path`; answers "" or
    // the problem in words.
    static std::string WriteNew(const std::string& path);
    // The steps of opening; each answers "" or the problem in words.
    std::string Setup();
    std::string CheckReadable();
    std::string CheckIntact();
    // `version` becomes the layout version of the file, 0 for a file with nothing in it yet.
    std::string CheckIdentity(int& version);
    std::string CheckLayout(int version);
    // Sums the values into `sum`; from version 2 on, that must be the stored checksum.
    std::string CheckValues(int version, std::uint64_t& sum);
    std::string ConfigureJournal();
    // Brings a file of layout `fromVersion` (0: nothing yet) to the current layout in one transaction,
    // its checksum set to `sum`.
    std::string WriteLayout(int fromVersion, std::uint64_t sum);
    std::string PrepareStatements();
    std::string Problem(int result) const;

    Statement Prepare(const char* sql, unsigned flags = 0) const;
    // Runs a fixed statement to its end; answers an SQLite result code.
    int Run(const char* sql) const;
    int ReadNumber(const char* sql, long long& value) const;

    // Runs `apply` (answering an SQLite result code) in the open group, or in a transaction of its own
    // outside one; on failure logs it and, inside a group, drops the group.
    void Change(const char* action, const std::string& key, const std::function<int()>& apply);
    // The parts of a change: each keeps the checksum in step with the table.
    int Replace(const std::string& key, sqlite3_stmt* upsert, bool bound, std::uint64_t newRowHash);
    int Remove(const std::string& key);
    int RemoveAll();
    int StoredRowHash(const std::string& key, std::uint64_t& hash) const;
    int AddToChecksum(std::uint64_t delta);
    int SetChecksum(std::uint64_t sum);
    // Steps a bound statement to its end and makes it ready for the next use; answers a result code.
    int Step(sqlite3_stmt* statement, bool bound = true) const;
    void RollBackIfOpen();
    // Steps a read bound to `key`; true when it found a row, which stays readable until Finish().
    bool Find(sqlite3_stmt* statement, const std::string& key) const;
    void Finish(sqlite3_stmt* statement) const;
    void Log(const std::string& what) const;

    sqlite3* db_;
    std::string path_;
    Statement selectText_, selectInt_, selectHas_, selectAll_, selectRow_, selectChecksum_;
    Statement upsertText_, upsertInt_, deleteOne_, deleteAll_, updateChecksum_;
    Statement begin_, commit_, rollback_;
    int groupDepth_ = 0;
    bool groupFailed_ = false;
    bool unreadable_ = false;  // opening failed on damage or on a file that is no settings database
    bool newerVersion_ = false;
};

}  // namespace furrow
