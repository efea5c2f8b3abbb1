/*
 * Keeps settings in a sorted map whose values are either a string or an int, and a second map of
 * the same shape as the backup. Writes change the live map at once, even inside a group; the group
 * depth is only counted, and WriteBackup expects it to be back at zero. All and Backup turn their
 * map into entries through the same helper.
 */
#include "platform/MemorySettingsStore.hpp"

#include <cassert>

namespace furrow {

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // A key holding the other type counts as absent: after SetInt("a", 5), GetString("a", "x")
    // gives "x".
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

int MemorySettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const auto* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemorySettingsStore::SetInt(const std::string& key, int value) {
    // Replaces value and type together, so a key that held a string becomes an int.
    values_[key] = value;
}

bool MemorySettingsStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void MemorySettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void MemorySettingsStore::DeleteAll() {
    // The backup stays; only DeleteBackup empties it.
    values_.clear();
}

void MemorySettingsStore::BeginGroup() {
    ++groupDepth_;
}

void MemorySettingsStore::EndGroup() {
    assert(groupDepth_ > 0 && "EndGroup without a matching BeginGroup");
    // Where asserts are compiled out, this keeps the depth from going below zero.
    if (groupDepth_ > 0) --groupDepth_;
}

std::vector<SettingsStore::Entry> MemorySettingsStore::All() const {
    return EntriesOf(values_);
}

void MemorySettingsStore::WriteBackup() {
    assert(groupDepth_ == 0 && "a backup is kept outside a group of writes");
    // A full copy that replaces the previous backup; later writes to the live values leave it
    // alone.
    backup_ = values_;
}

void MemorySettingsStore::DeleteBackup() {
    backup_.clear();
}

std::vector<SettingsStore::Entry> MemorySettingsStore::Backup() const {
    return EntriesOf(backup_);
}

std::vector<SettingsStore::Entry> MemorySettingsStore::EntriesOf(const Values& values) {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int>(&value)) {
            entries.push_back({key, true, "", *number});
        } else {
            entries.push_back({key, false, std::get<std::string>(value), 0});
        }
    }
    return entries;
}

}  // namespace furrow
