/*
 * Opens the save and, when it cannot be read, falls back on its backup. An unreadable file is
 * moved aside only once its backup has been read, then a store is opened at the vacated path. The
 * backup's entries are returned beside the store, not written into it here.
 */
#include "platform/SaveFiles.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/StoreFile.hpp"

namespace furrow {

SaveFiles::Opened SaveFiles::Open(const std::string& path, const std::string& gameKey) {
    Opened opened;
    bool unreadable = false;
    opened.store = SqliteSettingsStore::Open(path, opened.error, &unreadable);
    if (opened.store) OfferBackupOfAnEmptySave(path, gameKey, opened);
    // Failures other than an unreadable file end here, with the file left in place and the error
    // reported.
    if (opened.store || !unreadable) return opened;
    std::optional<std::vector<SettingsStore::Entry>> backup = ReadBackup(path);
    // Without a usable backup the unreadable file stays where it is.
    if (!backup) return opened;
    std::string moveError;
    const std::string aside = StoreFile::MoveAside(path, moveError);
    if (aside.empty()) {
        opened.error += "; " + moveError;
        return opened;
    }
    // Built before the second Open, which is handed the same error string.
    opened.problem = opened.error + "; it is kept as '" + aside + "'";
    opened.store = SqliteSettingsStore::Open(path, opened.error);
    // The backup is handed over only with an open store.
    if (opened.store) opened.backup = std::move(backup);
    return opened;
}

void SaveFiles::OfferBackupOfAnEmptySave(const std::string& path, const std::string& gameKey,
                                         Opened& opened) {
    // A save kept aside, a save without a game and a backup with one: the farm of an offer not yet
    // answered (a new game removes the backup). Unoffered, the next new game would remove it unasked.
    if (opened.store->HasKey(gameKey) || !StoreFile::MovedAsideBefore(path)) return;
    std::optional<std::vector<SettingsStore::Entry>> backup = ReadBackup(path);
    const auto holdsGame = [&gameKey](const SettingsStore::Entry& entry) { return entry.key == gameKey; };
    // A backup without the game key has nothing to offer, so no problem is reported.
    if (!backup || std::none_of(backup->begin(), backup->end(), holdsGame)) return;
    opened.problem = "the settings file '" + path + "' holds no game, but its backup of the day before does";
    opened.backup = std::move(backup);
}

std::optional<std::vector<SettingsStore::Entry>> SaveFiles::ReadBackup(const std::string& path) {
    const std::string backupPath = SqliteSettingsStore::BackupPath(path);
    std::error_code ignored;
    // A failed check also returns false, and so counts as no backup.
    if (!std::filesystem::exists(backupPath, ignored)) return std::nullopt;
    std::string error;
    const std::unique_ptr<SqliteSettingsStore> backup = SqliteSettingsStore::Open(backupPath, error);
    if (!backup) return std::nullopt;
    return backup->All();
}

}  // namespace furrow
