#pragma once
// The stored settings: what the game remembers between runs, as strings and integers under keys.
#include <string>
#include <vector>

namespace furrow {

class SettingsStore {
public:
    // One stored key for the state dump. `text` is empty for integers and `number` is 0 for strings.
    struct Entry {
        std::string key;
        bool isInt = false;
        std::string text;
        int number = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    virtual ~SettingsStore();

    // Reads answer the default when the key is missing or holds the other kind of value.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    // A write replaces whatever the key held, of either kind.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // True when the key holds a value of either kind.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Groups nest; the outermost EndGroup commits every write since the outermost BeginGroup at once,
    // so a crash in between keeps all of them or none. Reads inside a group see its writes.
    // Prefer SettingsGroup, which cannot forget the EndGroup.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;

    // Every key with its value, sorted by key bytes.
    virtual std::vector<Entry> All() const = 0;

    // Keeps a copy of every stored value as the backup, replacing the previous backup whole; the day
    // end keeps the previous day this way before it writes the new one. Outside a group only. A store
    // with nowhere to keep a backup keeps none.
    virtual void WriteBackup() {}
    // Forgets the backup: a new game has no day before, and the old game's must not stand in for it.
    virtual void DeleteBackup() {}
};

}  // namespace furrow
