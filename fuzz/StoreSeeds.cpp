// Writes the settings-store fuzzer's seeds into the folder given as the only argument: a save as the
// game writes it, databases of other layouts, and damaged or cut-off copies of the save. They are
// made at build time because a database file is binary and a page long at the least.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/SqliteSettingsStore.hpp"

namespace {

namespace fs = std::filesystem;

// A database made with plain SQL, for layouts the store itself never writes.
bool WriteDatabase(const fs::path& path, const std::string& sql) {
    fs::remove(path);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::cerr << path << ": " << sqlite3_errmsg(db) << "\n";
    sqlite3_close(db);
    return ok;
}

bool WriteSave(const fs::path& path) {
    fs::remove(path);
    std::string error;
    auto store = furrow::SqliteSettingsStore::Open(path.string(), error);
    if (!store) {
        std::cerr << error << "\n";
        return false;
    }
    store->SetString("PlayerName", "Asha");
    store->BeginGroup();
    store->SetInt("Day", 12);
    store->SetInt("Gold", 340);
    store->SetString("Season", "Winter");
    store->SetString("Inventory", std::string(3000, 'x'));  // spills over onto more pages
    store->EndGroup();
    return true;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Furrow's application id, so the store gets past its identity check, and its settings table exactly as
// it makes it, so a file of the previous layout (no checksum yet) gets past the layout check too.
constexpr const char* kOurs = "PRAGMA application_id = 1182102130;";
constexpr const char* kSettingsTable =
    "CREATE TABLE settings ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " textValue TEXT CHECK (textValue IS NULL OR typeof(textValue) = 'text'),"
    " intValue INTEGER CHECK (intValue IS NULL OR (typeof(intValue) = 'integer'"
    "  AND intValue BETWEEN -2147483648 AND 2147483647)),"
    " CHECK ((textValue IS NULL) <> (intValue IS NULL))"
    ") WITHOUT ROWID;";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const fs::path save = folder / "save.db";
    bool ok = WriteSave(save);
    const std::string ours = kOurs;
    ok = WriteDatabase(folder / "previous-layout.db",
                       ours + "PRAGMA user_version = 1;" + kSettingsTable +
                           "INSERT INTO settings VALUES ('Day', NULL, 3), ('PlayerName', 'Asha', NULL),"
                           " ('', '', NULL), ('Gold', NULL, -2147483648);") &&
         ok;
    // Text is whatever bytes it was given: SQLite keeps them, and so does the store.
    ok = WriteDatabase(folder / "not-utf8.db",
                       ours + "PRAGMA user_version = 1;" + kSettingsTable +
                           "INSERT INTO settings VALUES ('PlayerName', CAST(x'41c3ff28' AS TEXT), NULL),"
                           " (CAST(x'ff' AS TEXT), 'key', NULL);") &&
         ok;
    ok = WriteDatabase(folder / "no-table.db", ours + "PRAGMA user_version = 2; CREATE TABLE other (x);") &&
         ok;
    ok = WriteDatabase(folder / "other-columns.db",
                       ours +
                           "PRAGMA user_version = 1; CREATE TABLE settings (name TEXT PRIMARY KEY, value);"
                           "INSERT INTO settings VALUES ('Day', 3);") &&
         ok;
    // A settings table without the checks, holding what they refuse: a blob, a real, both values,
    // neither, a number too big for an int.
    ok = WriteDatabase(folder / "loose-table.db",
                       ours +
                           "PRAGMA user_version = 1;"
                           "CREATE TABLE settings (name TEXT PRIMARY KEY, textValue, intValue);"
                           "INSERT INTO settings VALUES ('Blob', x'00ff', NULL), ('Real', NULL, 2.5),"
                           " ('Both', 'a', 1), ('Neither', NULL, NULL), ('Huge', NULL, 99999999999);") &&
         ok;
    ok = WriteDatabase(folder / "newer.db", ours + "PRAGMA user_version = 3; CREATE TABLE t (x);") && ok;
    ok = WriteDatabase(folder / "another-program.db", "CREATE TABLE notes (text);") && ok;
    if (!ok) return 1;

    const std::string bytes = Bytes(save);
    WriteBytes(folder / "save-header.db", bytes.substr(0, 100));
    WriteBytes(folder / "save-first-page.db", bytes.substr(0, 4096));
    WriteBytes(folder / "save-short.db", bytes.substr(0, bytes.size() - 1));
    std::string badPageSize = bytes;
    badPageSize[16] = 0x03;  // the page size, big-endian at offset 16, is now not a power of two
    WriteBytes(folder / "save-bad-page-size.db", badPageSize);
    std::string badRoot = bytes;
    if (badRoot.size() > 4096 + 8) badRoot[4096 + 8] ^= 0x5a;  // inside the second page's header
    WriteBytes(folder / "save-damaged-page.db", badRoot);
    return 0;
}
