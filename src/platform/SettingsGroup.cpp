/*
 * Ties BeginGroup and EndGroup to one object's lifetime, early returns included.
 */
#include "platform/SettingsGroup.hpp"

namespace furrow {

SettingsGroup::SettingsGroup(SettingsStore& store) : store_(store) {
    store_.BeginGroup();
}

SettingsGroup::~SettingsGroup() {
    store_.EndGroup();
}

}  // namespace furrow
