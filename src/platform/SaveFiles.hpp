#pragma once
// Opening the save at start, with its backup as the way back. When the save cannot be read (damaged,
// or no settings database) and the backup of the day before can, the unreadable file is kept under a
// name of its own beside it (never overwritten or deleted), a new save takes its place and the backup's
// values are offered to the player. Without a readable backup nothing is moved and no game starts.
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

    static Opened Open(const std::string& path);

private:
    // The backup's values, or none when there is no backup or it cannot be read either.
    static std::optional<std::vector<SettingsStore::Entry>> ReadBackup(const std::string& path);
};

}  // namespace furrow
