#pragma once
// Groups the writes of a scope: SettingsGroup group(store); ... writes ...; they commit at the closing brace.
#include "platform/SettingsStore.hpp"

namespace furrow {

class SettingsGroup {
public:
    explicit SettingsGroup(SettingsStore& store);
    ~SettingsGroup();
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace furrow
