#include "platform/SqliteSettingsStore.hpp"

#include <sqlite3.h>

#include <cassert>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "platform/SettingsChecksum.hpp"
#include "platform/StoreFile.hpp"

namespace furrow {

namespace {

// "Furr": marks the file as ours, so a database of another program is never taken over.
constexpr int kApplicationId = 0x46757272;
// Version 1 had the settings table alone; version 2 added the checksum of its values.
constexpr int kSchemaVersion = 2;
// A second copy of the game holds the lock for good; wait only for a short hiccup.
constexpr int kBusyTimeoutMs = 250;

// Bytewise keys (BINARY collation) keep All() in the same order as the memory store.
constexpr const char* kCreateSettings =
    "CREATE TABLE settings ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " textValue TEXT CHECK (textValue IS NULL OR typeof(textValue) = 'text'),"
    " intValue INTEGER CHECK (intValue IS NULL OR (typeof(intValue) = 'integer'"
    "  AND intValue BETWEEN -2147483648 AND 2147483647)),"
    " CHECK ((textValue IS NULL) <> (intValue IS NULL))"
    ") WITHOUT ROWID";
// One row: the sum of the hashes of the settings rows (see SettingsChecksum), as the bits of an
// unsigned sum.
constexpr const char* kCreateChecksum =
    "CREATE TABLE checksum ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " hashSum INTEGER NOT NULL CHECK (typeof(hashSum) = 'integer')"
    ")";
constexpr const char* kSetApplicationId = "PRAGMA application_id = 1182102130";  // kApplicationId
constexpr const char* kSetSchemaVersion = "PRAGMA user_version = 2";             // kSchemaVersion
static_assert(kApplicationId == 1182102130 && kSchemaVersion == 2, "keep the pragmas in step");

// What sqlite_schema holds in a file of each layout version, sorted by name: tables alone, each made by
// exactly this statement. SQLite keeps a CREATE TABLE as it was written, so a file Furrow made matches.
struct TableLayout {
    const char* name;
    const char* sql;
};
const std::vector<TableLayout>& Layout(int version) {
    static const std::vector<TableLayout> withoutChecksum = {{"settings", kCreateSettings}};
    static const std::vector<TableLayout> current = {{"checksum", kCreateChecksum},
                                                     {"settings", kCreateSettings}};
    return version == 1 ? withoutChecksum : current;
}

// SQLite's integrity report comes as lines under a heading; a message stays on one line.
std::string OneLine(std::string report) {
    const std::string heading = "*** in database main ***\n";
    if (report.starts_with(heading)) report.erase(0, heading.size());
    for (char& c : report) {
        if (c == '\n') c = ' ';
    }
    return report;
}

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC: every statement is reset before the bound string goes away.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return "";
    return std::string(text, size_t(sqlite3_column_bytes(statement, column)));
}

// The integer of a column, when it holds one that fits an int.
bool ColumnInt(sqlite3_stmt* statement, int column, int& value) {
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return false;
    sqlite3_int64 wide = sqlite3_column_int64(statement, column);
    if (wide < INT_MIN || wide > INT_MAX) return false;
    value = int(wide);
    return true;
}

// The result codes of a file that is there but cannot be read as a database.
bool IsDamage(int result) {
    return (result & 0xff) == SQLITE_NOTADB || (result & 0xff) == SQLITE_CORRUPT;
}

}  // namespace

std::string SqliteSettingsStore::BackupPath(const std::string& path) {
    return path + ".backup";
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path, std::string& error,
                                                               bool* unreadable) {
    error.clear();
    if (unreadable) *unreadable = false;
    std::string problem = StoreFile::CreateIfMissing(path, WriteNew);
    if (problem.empty()) {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE: a file SQLite made here itself would be left half made by a failure.
        int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The store owns the connection from here on, also when opening failed.
        std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, path));
        problem = result == SQLITE_OK ? store->Setup() : store->Problem(result);
        if (problem.empty()) return store;
        if (unreadable) *unreadable = store->unreadable_ || IsDamage(result);
    }
    error = "cannot use the settings file '" + path + "': " + problem;
    return nullptr;
}

// In a rollback journal, so that a successful commit leaves everything in that one file, which is
// all StoreFile then puts in place.
std::string SqliteSettingsStore::WriteNew(const std::string& path) {
    sqlite3* db = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    SqliteSettingsStore maker(db, path);
    if (result != SQLITE_OK) return maker.Problem(result);
    if (int synced = maker.Run("PRAGMA synchronous = FULL"); synced != SQLITE_OK)
        return maker.Problem(synced);
    return maker.WriteLayout(0, 0);
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path)
    : db_(db),
      path_(std::move(path)),
      selectText_(nullptr, sqlite3_finalize),
      selectInt_(nullptr, sqlite3_finalize),
      selectHas_(nullptr, sqlite3_finalize),
      selectAll_(nullptr, sqlite3_finalize),
      selectRow_(nullptr, sqlite3_finalize),
      selectChecksum_(nullptr, sqlite3_finalize),
      upsertText_(nullptr, sqlite3_finalize),
      upsertInt_(nullptr, sqlite3_finalize),
      deleteOne_(nullptr, sqlite3_finalize),
      deleteAll_(nullptr, sqlite3_finalize),
      updateChecksum_(nullptr, sqlite3_finalize),
      begin_(nullptr, sqlite3_finalize),
      commit_(nullptr, sqlite3_finalize),
      rollback_(nullptr, sqlite3_finalize) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (groupDepth_ > 0 && !groupFailed_ && rollback_) {
        std::cerr << "furrow: settings file '" << path_ << "': closed inside a group of writes; "
                  << "none of the group was kept\n";
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    for (Statement* statement :
         {&selectText_, &selectInt_, &selectHas_, &selectAll_, &selectRow_, &selectChecksum_, &upsertText_,
          &upsertInt_, &deleteOne_, &deleteAll_, &updateChecksum_, &begin_, &commit_, &rollback_}) {
        statement->reset();
    }
    if (sqlite3_close(db_) != SQLITE_OK) Log("could not close the file cleanly");
}

// Opening is a list of checks that only read, then the first writes, in this order so that a file we
// must not touch is turned away before anything is written to it.
std::string SqliteSettingsStore::Setup() {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Closing would fold a write-ahead log left by a crash into a file we may yet turn away. The empty
    // log that reading makes when there was none is removed by closing, which then writes nothing else.
    std::error_code ignored;
    if (std::filesystem::exists(path_ + "-wal", ignored)) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    if (sqlite3_db_readonly(db_, "main") == 1) return "it can be read but not written (permission denied)";
    int version = 0;
    std::uint64_t sum = 0;
    std::string problem = CheckReadable();
    // Past a file that can be read at all, every check but the version's finds damage.
    if (problem.empty()) {
        unreadable_ = true;
        problem = CheckIntact();
        if (problem.empty()) problem = CheckIdentity(version);
        if (problem.empty() && version > 0) problem = CheckLayout(version);
        if (problem.empty() && version > 0) problem = CheckValues(version, sum);
        unreadable_ = !problem.empty() && !newerVersion_;
    }
    if (!problem.empty()) return problem;

    // The file is ours and whole: from here on it is written.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    problem = ConfigureJournal();
    // A store of the previous layout has no checksum yet; it gets one, of the values as they are. That
    // is an upgrade, not damage: damage done before it cannot be seen, damage done after it can.
    if (problem.empty() && version < kSchemaVersion) problem = WriteLayout(version, sum);
    if (problem.empty()) problem = PrepareStatements();
    return problem;
}

std::string SqliteSettingsStore::CheckReadable() {
    // Exclusive: the lock is taken at the first read and kept until the store closes.
    if (int result = Run("PRAGMA locking_mode = EXCLUSIVE"); result != SQLITE_OK) return Problem(result);
    long long ignored = 0;
    if (int result = ReadNumber("PRAGMA schema_version", ignored); result != SQLITE_OK) {
        unreadable_ = IsDamage(result);
        return Problem(result);
    }
    return "";
}

std::string SqliteSettingsStore::CheckIntact() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    if (!check) return Problem(sqlite3_errcode(db_));
    int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return Problem(result);
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return "it is damaged (" + OneLine(verdict) + ")";
    return "";
}

std::string SqliteSettingsStore::CheckIdentity(int& version) {
    long long applicationId = 0, userVersion = 0, objects = 0;
    for (auto [sql, value] :
         {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &userVersion},
          std::pair{"SELECT count(*) FROM sqlite_schema", &objects}}) {
        if (int result = ReadNumber(sql, *value); result != SQLITE_OK) return Problem(result);
    }
    version = 0;
    if (applicationId == 0 && objects == 0) return "";
    if (applicationId != kApplicationId) return "it is a database of another program, not Furrow settings";
    newerVersion_ = userVersion > kSchemaVersion;
    if (newerVersion_) return "it was written by a newer version of Furrow";
    if (userVersion < 1) return "its layout is not the one Furrow writes (wrong schema)";
    version = int(userVersion);
    return "";
}

std::string SqliteSettingsStore::CheckLayout(int version) {
    Statement objects = Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name");
    if (!objects) return Problem(sqlite3_errcode(db_));
    const std::vector<TableLayout>& expected = Layout(version);
    size_t found = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(objects.get())) == SQLITE_ROW) {
        std::string name = ColumnText(objects.get(), 1);
        bool matches = found < expected.size() && ColumnText(objects.get(), 0) == "table" &&
                       name == expected[found].name && ColumnText(objects.get(), 2) == name &&
                       sqlite3_column_type(objects.get(), 3) == SQLITE_TEXT &&
                       ColumnText(objects.get(), 3) == expected[found].sql;
        if (!matches) {
            return "its layout is not the one Furrow writes ('" + name + "' is not as Furrow makes it)";
        }
        ++found;
    }
    if (result != SQLITE_DONE) return Problem(result);
    if (found < expected.size()) {
        return "its layout is not the one Furrow writes (it has no table '" +
               std::string(expected[found].name) + "')";
    }
    return "";
}

std::string SqliteSettingsStore::CheckValues(int version, std::uint64_t& sum) {
    Statement rows = Prepare("SELECT name, textValue, intValue FROM settings");
    if (!rows) return Problem(sqlite3_errcode(db_));
    sum = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) sum += SettingsChecksum::RowHash(rows.get());
    if (result != SQLITE_DONE) return Problem(result);
    if (version < 2) return "";

    Statement checksum = Prepare("SELECT id, hashSum FROM checksum");
    if (!checksum) return Problem(sqlite3_errcode(db_));
    int checksums = 0;
    bool matches = false;
    while ((result = sqlite3_step(checksum.get())) == SQLITE_ROW) {
        ++checksums;
        matches = sqlite3_column_int64(checksum.get(), 0) == 1 &&
                  sqlite3_column_type(checksum.get(), 1) == SQLITE_INTEGER &&
                  std::uint64_t(sqlite3_column_int64(checksum.get(), 1)) == sum;
    }
    if (result != SQLITE_DONE) return Problem(result);
    if (checksums != 1 || !matches) return "it is damaged (the stored values do not match their checksum)";
    return "";
}

std::string SqliteSettingsStore::ConfigureJournal() {
    // WAL with full syncs: a commit is one synced append, and a group is all there or not at all after
    // a crash or a power cut.
    Statement journal = Prepare("PRAGMA journal_mode = WAL");
    if (!journal) return Problem(sqlite3_errcode(db_));
    int result = sqlite3_step(journal.get());
    if (result != SQLITE_ROW) return Problem(result);
    if (ColumnText(journal.get(), 0) != "wal") return "its journal cannot be switched to write-ahead logging";
    if (int synced = Run("PRAGMA synchronous = FULL"); synced != SQLITE_OK) return Problem(synced);
    return "";
}

std::string SqliteSettingsStore::WriteLayout(int fromVersion, std::uint64_t sum) {
    std::vector<const char*> steps = {"BEGIN IMMEDIATE"};
    if (fromVersion == 0) steps.insert(steps.end(), {kCreateSettings, kSetApplicationId});
    steps.insert(steps.end(), {kCreateChecksum, kSetSchemaVersion});
    int result = SQLITE_OK;
    for (const char* sql : steps) {
        if ((result = Run(sql)) != SQLITE_OK) break;
    }
    if (result == SQLITE_OK) {
        Statement insert = Prepare("INSERT INTO checksum (id, hashSum) VALUES (1, ?1)");
        result = insert ? sqlite3_bind_int64(insert.get(), 1, sqlite3_int64(sum)) : sqlite3_errcode(db_);
        if (result == SQLITE_OK) result = Step(insert.get());
    }
    if (result == SQLITE_OK) result = Run("COMMIT");
    if (result == SQLITE_OK) return "";
    std::string problem = Problem(result);
    if (sqlite3_get_autocommit(db_) == 0) Run("ROLLBACK");
    return problem;
}

std::string SqliteSettingsStore::PrepareStatements() {
    const std::pair<Statement*, const char*> statements[] = {
        {&selectText_, "SELECT textValue FROM settings WHERE name = ?1"},
        {&selectInt_, "SELECT intValue FROM settings WHERE name = ?1"},
        {&selectHas_, "SELECT 1 FROM settings WHERE name = ?1"},
        {&selectAll_, "SELECT name, textValue, intValue FROM settings ORDER BY name"},
        {&selectRow_, "SELECT name, textValue, intValue FROM settings WHERE name = ?1"},
        {&selectChecksum_, "SELECT hashSum FROM checksum WHERE id = 1"},
        {&upsertText_, "INSERT OR REPLACE INTO settings (name, textValue, intValue) VALUES (?1, ?2, NULL)"},
        {&upsertInt_, "INSERT OR REPLACE INTO settings (name, textValue, intValue) VALUES (?1, NULL, ?2)"},
        {&deleteOne_, "DELETE FROM settings WHERE name = ?1"},
        {&deleteAll_, "DELETE FROM settings"},
        {&updateChecksum_, "UPDATE checksum SET hashSum = ?1 WHERE id = 1"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (auto [statement, sql] : statements) {
        *statement = Prepare(sql, SQLITE_PREPARE_PERSISTENT);
        if (!*statement) return Problem(sqlite3_errcode(db_));
    }
    return "";
}

SqliteSettingsStore::Statement SqliteSettingsStore::Prepare(const char* sql, unsigned flags) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db_, sql, -1, flags, &statement, nullptr);
    return Statement(statement, sqlite3_finalize);
}

int SqliteSettingsStore::Run(const char* sql) const {
    Statement statement = Prepare(sql);
    if (!statement) return sqlite3_errcode(db_);
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW) result = sqlite3_step(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteSettingsStore::ReadNumber(const char* sql, long long& value) const {
    Statement statement = Prepare(sql);
    if (!statement) return sqlite3_errcode(db_);
    int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_ERROR : result;
    value = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

// What went wrong, in words a player can act on, with SQLite's and the system's own words after it.
std::string SqliteSettingsStore::Problem(int result) const {
    std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
    int systemError = db_ ? sqlite3_system_errno(db_) : 0;
    if (systemError != 0) detail += std::string(": ") + std::strerror(systemError);
    if (result == SQLITE_READONLY_DIRECTORY || result == SQLITE_READONLY_CANTINIT) {
        return "its directory cannot be written (permission denied; " + detail + ")";
    }
    switch (result & 0xff) {
        case SQLITE_NOTADB:
            return "it is not a settings database (" + detail + ")";
        case SQLITE_CORRUPT:
            return "it is damaged (" + detail + ")";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "it is locked by another program; is Furrow already running? (" + detail + ")";
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return "permission denied (" + detail + ")";
        case SQLITE_CANTOPEN:
            return "it cannot be opened (" + detail + ")";
        case SQLITE_FULL:
            return "the disk is full (" + detail + ")";
        default:
            return detail;
    }
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::string value = defaultValue;
    if (Find(selectText_.get(), key) && sqlite3_column_type(selectText_.get(), 0) == SQLITE_TEXT) {
        value = ColumnText(selectText_.get(), 0);
    }
    Finish(selectText_.get());
    return value;
}

int SqliteSettingsStore::GetInt(const std::string& key, int defaultValue) const {
    int value = defaultValue;
    if (Find(selectInt_.get(), key)) ColumnInt(selectInt_.get(), 0, value);
    Finish(selectInt_.get());
    return value;
}

bool SqliteSettingsStore::HasKey(const std::string& key) const {
    bool found = Find(selectHas_.get(), key);
    Finish(selectHas_.get());
    return found;
}

std::vector<SettingsStore::Entry> SqliteSettingsStore::All() const {
    std::vector<Entry> entries;
    sqlite3_stmt* statement = selectAll_.get();
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Entry entry{ColumnText(statement, 0), false, "", 0};
        entry.isInt = ColumnInt(statement, 2, entry.number);
        if (!entry.isInt) entry.text = ColumnText(statement, 1);
        entries.push_back(std::move(entry));
    }
    if (result != SQLITE_DONE) Log("could not list the stored keys");
    sqlite3_reset(statement);
    return entries;
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
    Change("write", key, [&] {
        sqlite3_stmt* upsert = upsertText_.get();
        bool bound = BindText(upsert, 1, key) && BindText(upsert, 2, value);
        return Replace(key, upsert, bound, SettingsChecksum::RowHash(key, &value, nullptr));
    });
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
    Change("write", key, [&] {
        sqlite3_stmt* upsert = upsertInt_.get();
        bool bound = BindText(upsert, 1, key) && sqlite3_bind_int(upsert, 2, value) == SQLITE_OK;
        return Replace(key, upsert, bound, SettingsChecksum::RowHash(key, nullptr, &value));
    });
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
    Change("delete", key, [&] { return Remove(key); });
}

void SqliteSettingsStore::DeleteAll() {
    Change("delete every key", "", [&] { return RemoveAll(); });
}

void SqliteSettingsStore::BeginGroup() {
    if (groupDepth_++ > 0) return;
    groupFailed_ = false;
    int result = sqlite3_step(begin_.get());
    if (result != SQLITE_DONE) {
        Log("could not begin a group of writes; the group will not be kept");
        groupFailed_ = true;
    }
    sqlite3_reset(begin_.get());
}

void SqliteSettingsStore::EndGroup() {
    assert(groupDepth_ > 0 && "EndGroup without a matching BeginGroup");
    if (groupDepth_ == 0 || --groupDepth_ > 0) return;
    if (groupFailed_) {
        groupFailed_ = false;
        return;
    }
    int result = sqlite3_step(commit_.get());
    if (result != SQLITE_DONE) Log("could not commit a group of writes; none of the group was kept");
    sqlite3_reset(commit_.get());
    if (result != SQLITE_DONE) RollBackIfOpen();
}

void SqliteSettingsStore::WriteBackup() {
    // VACUUM cannot run inside a transaction; a backup taken in a group would not be one save anyway.
    if (groupDepth_ > 0) return Log("no backup is kept inside a group of writes");
    const std::string problem = StoreFile::Replace(BackupPath(path_), [this](const std::string& temporary) {
        Statement copy = Prepare("VACUUM INTO ?1");
        int result =
            copy ? (BindText(copy.get(), 1, temporary) ? SQLITE_OK : SQLITE_TOOBIG) : sqlite3_errcode(db_);
        if (result == SQLITE_OK) result = sqlite3_step(copy.get());
        return result == SQLITE_DONE ? std::string() : Problem(result);
    });
    if (!problem.empty()) Log("could not keep the backup '" + BackupPath(path_) + "': " + problem);
}

void SqliteSettingsStore::DeleteBackup() {
    std::error_code error;
    std::filesystem::remove(BackupPath(path_), error);
    if (error) Log("could not remove the backup '" + BackupPath(path_) + "': " + error.message());
}

void SqliteSettingsStore::Change(const char* action, const std::string& key,
                                 const std::function<int()>& apply) {
    // The rest of a failed group is dropped: keeping part of a day's save is worse than keeping none.
    if (groupFailed_) return;
    const bool alone = groupDepth_ == 0;
    int result = alone ? Step(begin_.get()) : SQLITE_OK;
    if (result == SQLITE_OK) result = apply();
    if (result == SQLITE_OK && alone) result = Step(commit_.get());
    if (result == SQLITE_OK) return;
    std::string what = std::string("could not ") + action + (key.empty() ? "" : " '" + key + "'");
    if (!alone) what += "; dropping its whole group of writes";
    Log(what);
    if (!alone) groupFailed_ = true;
    RollBackIfOpen();
}

int SqliteSettingsStore::Replace(const std::string& key, sqlite3_stmt* upsert, bool bound,
                                 std::uint64_t newRowHash) {
    std::uint64_t oldRowHash = 0;
    int result = StoredRowHash(key, oldRowHash);
    if (result != SQLITE_OK) {
        Finish(upsert);
        return result;
    }
    result = Step(upsert, bound);
    if (result == SQLITE_OK) result = AddToChecksum(newRowHash - oldRowHash);
    return result;
}

int SqliteSettingsStore::Remove(const std::string& key) {
    std::uint64_t oldRowHash = 0;
    int result = StoredRowHash(key, oldRowHash);
    if (result == SQLITE_OK) result = Step(deleteOne_.get(), BindText(deleteOne_.get(), 1, key));
    if (result == SQLITE_OK) result = AddToChecksum(0 - oldRowHash);
    return result;
}

int SqliteSettingsStore::RemoveAll() {
    int result = Step(deleteAll_.get());
    if (result == SQLITE_OK) result = SetChecksum(0);
    return result;
}

// A missing key has the hash 0, which leaves the sum as it is.
int SqliteSettingsStore::StoredRowHash(const std::string& key, std::uint64_t& hash) const {
    hash = 0;
    sqlite3_stmt* statement = selectRow_.get();
    int result = BindText(statement, 1, key) ? sqlite3_step(statement) : SQLITE_TOOBIG;
    if (result == SQLITE_ROW) hash = SettingsChecksum::RowHash(statement);
    Finish(statement);
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteSettingsStore::AddToChecksum(std::uint64_t delta) {
    sqlite3_stmt* statement = selectChecksum_.get();
    int result = sqlite3_step(statement);
    std::uint64_t sum = std::uint64_t(sqlite3_column_int64(statement, 0));
    Finish(statement);
    if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    return SetChecksum(sum + delta);
}

int SqliteSettingsStore::SetChecksum(std::uint64_t sum) {
    sqlite3_stmt* statement = updateChecksum_.get();
    return Step(statement, sqlite3_bind_int64(statement, 1, sqlite3_int64(sum)) == SQLITE_OK);
}

int SqliteSettingsStore::Step(sqlite3_stmt* statement, bool bound) const {
    int result = bound ? sqlite3_step(statement) : SQLITE_TOOBIG;
    Finish(statement);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqliteSettingsStore::RollBackIfOpen() {
    // Some failures (disk full, I/O) have already rolled the transaction back; the others have not.
    if (sqlite3_get_autocommit(db_) == 0) Step(rollback_.get());
}

bool SqliteSettingsStore::Find(sqlite3_stmt* statement, const std::string& key) const {
    if (!BindText(statement, 1, key)) return false;
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Log("could not read '" + key + "'");
    return false;
}

void SqliteSettingsStore::Finish(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqliteSettingsStore::Log(const std::string& what) const {
    std::cerr << "furrow: settings file '" << path_ << "': " << what << " (" << sqlite3_errmsg(db_) << ")\n";
}

}  // namespace furrow
