/*
 * Holds one offer of backup values in memory, writes it over a store as a single group when asked,
 * and reads the store back to decide whether the offer is finished.
 */
#include "platform/SaveRecovery.hpp"

#include <algorithm>
#include <utility>

#include "platform/SettingsGroup.hpp"

namespace furrow {

void SaveRecovery::Offer(std::string problem, std::vector<SettingsStore::Entry> backup) {
    offered_ = true;
    problem_ = std::move(problem);
    backup_ = std::move(backup);
}

bool SaveRecovery::Restore(SettingsStore& store) {
    if (!offered_) return false;
    {
        // The group's scope ends with this block, before Holds reads the store, so the check
        // judges the finished write.
        const SettingsGroup group(store);
        store.DeleteAll();
        for (const SettingsStore::Entry& entry : backup_) {
            if (entry.isInt)
                store.SetInt(entry.key, entry.number);
            else
                store.SetString(entry.key, entry.text);
        }
    }
    // A store drops a group it could not write (a full disk): the offer then stands.
    if (!Holds(store)) return false;
    *this = SaveRecovery();
    return true;
}

bool SaveRecovery::Holds(const SettingsStore& store) const {
    const auto byKey = [](const SettingsStore::Entry& a, const SettingsStore::Entry& b) {
        return a.key < b.key;
    };
    // Works on sorted copies, so the order of entries does not matter, while an extra or missing
    // key does.
    std::vector<SettingsStore::Entry> stored = store.All(), wanted = backup_;
    std::sort(stored.begin(), stored.end(), byKey);
    std::sort(wanted.begin(), wanted.end(), byKey);
    return stored == wanted;
}

}  // namespace furrow
