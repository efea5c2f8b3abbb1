#pragma once
// The little of a day the level carries over its own reload until the day-end save writes the whole
// world: the calendar, the gold and the sleep penalty, through their record codecs and under the keys
// the save uses. Keep writes them with the day end's savers; Restore reads them back as the level is
// created, before the calendar step. Once the calendar and player savers and loaders of LMSSave are
// built they write and read the same keys, and this goes.
#include "platform/SettingsStore.hpp"

namespace furrow {

class LevelManagerScript;
class PlayerScript;

class DayCarryOver {
public:
    // The player may be missing (a scene without one): the calendar is still kept.
    static void Keep(SettingsStore& store, const LevelManagerScript& lms, const PlayerScript* player);
    // Each value not stored keeps the scene's.
    static void Restore(const SettingsStore& store, LevelManagerScript& lms, PlayerScript* player);
};

}  // namespace furrow
