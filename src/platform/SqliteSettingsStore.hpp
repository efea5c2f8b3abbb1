#pragma once
// Stored settings in one SQLite database file: the game's save.
//
// The store holds the file locked for as long as it is open, so a second copy of the game cannot write
// over the first one's save. Every write outside a group is committed (and synced) on its own; a group
// is one transaction. A write that fails (disk full, device gone) is logged to stderr and dropped; a
// failure inside a group drops the whole group, so the file keeps its previous state.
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
    // message naming the file and the problem in `error`; such a file is left exactly as it was.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string& error);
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

    const std::string& Path() const { return path_; }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteSettingsStore(sqlite3* db, std::string path);
    // The steps of opening; each answers "" or the problem in words.
    std::string Setup();
    std::string CheckReadable();
    std::string CheckIntact();
    std::string CheckIdentity(bool& fresh);
    std::string ConfigureJournal();
    std::string CreateSchema();
    std::string PrepareStatements();
    std::string Problem(int result) const;

    Statement Prepare(const char* sql, unsigned flags = 0) const;
    // Runs a fixed statement to its end; answers an SQLite result code.
    int Run(const char* sql) const;
    int ReadNumber(const char* sql, long long& value) const;

    // Runs a bound write; on failure logs it and, inside a group, drops the group.
    void Write(sqlite3_stmt* statement, bool bound, const char* action, const std::string& key);
    void AbandonGroup();
    // Steps a read bound to `key`; true when it found a row, which stays readable until Finish().
    bool Find(sqlite3_stmt* statement, const std::string& key) const;
    void Finish(sqlite3_stmt* statement) const;
    void Log(const std::string& what) const;

    sqlite3* db_;
    std::string path_;
    Statement selectText_, selectInt_, selectHas_, selectAll_;
    Statement upsertText_, upsertInt_, deleteOne_, deleteAll_;
    Statement begin_, commit_, rollback_;
    int groupDepth_ = 0;
    bool groupFailed_ = false;
};

}  // namespace furrow
