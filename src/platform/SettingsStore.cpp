#include "platform/SettingsStore.hpp"

namespace furrow {

// Defined here so the interface's vtable lives in one object file.
SettingsStore::~SettingsStore() = default;

}  // namespace furrow
