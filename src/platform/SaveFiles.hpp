#pragma once
// Opening the save at start, with its backup as the way back. When the save cannot be read (damaged,
// or no settings database) and the backup of the day before can, the unreadable file is kept under a
// name of its own beside it (never overwritten or deleted), a new save takes its place and the backup's
// values are offered to the player. Without a readable backup nothing is moved and no game starts.
// An offer the player neither took nor turned down (the game was closed at the menu) is made again at
// the next start: a file is kept aside, the save holds no game and the backup still holds one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SqliteSettingsStore.hpp"

namespace furrow {

class SaveFiles {
public:
    struct Opened {
        std::unique_ptr<SqliteSettingsStore> store;  // null: no game can start, `error` says why
        std::string error;
        // When the save could not be read: what was wrong with it, where it is kept now, and the
        // backup's values to offer.
        std::string problem;
        std::optional<std::vector<SettingsStore::Entry>> backup;
    };

    // `gameKey` is the key a save holds exactly while it holds a game.
    static Opened Open(const std::string& path, const std::string& gameKey);

private:
    // The backup's values, or none when there is no backup or it cannot be read either.
    static std::optional<std::vector<SettingsStore::Entry>> ReadBackup(const std::string& path);
    // Offers the backup beside the readable save in `opened` when an unreadable save was kept aside
    // and only the backup holds a game.
    static void OfferBackupOfAnEmptySave(const std::string& path, const std::string& gameKey, Opened& opened);
};

}  // namespace furrow
