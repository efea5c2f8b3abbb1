#pragma once
// The way back when the save cannot be read at start: the problem in one line and the values of the
// backup the day end before kept, for the player to take in place of the unreadable save.
#include <string>
#include <vector>

#include "platform/SettingsStore.hpp"

namespace furrow {

class SaveRecovery {
public:
    // Whoever opened the save offers the backup's values, with what was wrong with the save.
    void Offer(std::string problem, std::vector<SettingsStore::Entry> backup);
    bool Offered() const { return offered_; }
    const std::string& Problem() const { return problem_; }
    // Replaces everything `store` holds with the backup's values in one group, and the offer ends.
    // False, changing nothing, when there is no offer, or when the store could not keep the group
    // (the offer then stands).
    bool Restore(SettingsStore& store);

private:
    // Whether `store` holds the backup's values and nothing else.
    bool Holds(const SettingsStore& store) const;

    bool offered_ = false;
    std::string problem_;
    std::vector<SettingsStore::Entry> backup_;
};

}  // namespace furrow
