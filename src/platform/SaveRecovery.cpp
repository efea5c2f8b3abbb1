#include "platform/SaveRecovery.hpp"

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
        const SettingsGroup group(store);
        store.DeleteAll();
        for (const SettingsStore::Entry& entry : backup_) {
            if (entry.isInt)
                store.SetInt(entry.key, entry.number);
            else
                store.SetString(entry.key, entry.text);
        }
    }
    *this = SaveRecovery();
    return true;
}

}  // namespace furrow
