#pragma once
// Stored settings held in memory only: for tests and for running without a data directory.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/SettingsStore.hpp"

namespace furrow {

class MemorySettingsStore : public SettingsStore {
public:
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Nothing here can crash half-way, so a group only has to balance.
    void BeginGroup() override;
    void EndGroup() override;
    std::vector<Entry> All() const override;
    void WriteBackup() override;
    void DeleteBackup() override;
    // What the last WriteBackup kept; empty before the first.
    std::vector<Entry> Backup() const;

private:
    using Values = std::map<std::string, std::variant<std::string, int>>;
    static std::vector<Entry> EntriesOf(const Values& values);

    // std::map orders std::string keys by unsigned bytes, the same order SQLite gives.
    Values values_;
    Values backup_;
    int groupDepth_ = 0;
};

}  // namespace furrow
