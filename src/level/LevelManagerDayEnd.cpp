// The day end: sleep, the save and the reload, the theft of a night outside, the bag icons, the back
// key with its leave-to-menu question and the unsown soil that does not survive the night.
#include "platform/LaterWork.hpp"
#include "level/LevelManagerScript.hpp"

namespace furrow {

void LevelManagerScript::CheckForPlayerPenalty() {
    FURROW_LATER_WORK(LevelManagerScript::CheckForPlayerPenalty, "the day end");
}

void LevelManagerScript::PenaltyFunc() {
    FURROW_LATER_WORK(LevelManagerScript::PenaltyFunc, "the day end");
}

void LevelManagerScript::CheckBackButton() {
    FURROW_LATER_WORK(LevelManagerScript::CheckBackButton, "the day end");
}

void LevelManagerScript::SetSleepStatus() {
    FURROW_LATER_WORK(LevelManagerScript::SetSleepStatus, "the day end");
}

void LevelManagerScript::EndDaySequence() {
    FURROW_LATER_WORK(LevelManagerScript::EndDaySequence, "the day end");
}

void LevelManagerScript::DestroyUnusedTilledGround() {
    FURROW_LATER_WORK(LevelManagerScript::DestroyUnusedTilledGround, "the day end");
}

void LevelManagerScript::SetBagIcons() {
    FURROW_LATER_WORK(LevelManagerScript::SetBagIcons, "the day end");
}

void LevelManagerScript::ExitButton() {
    FURROW_LATER_WORK(LevelManagerScript::ExitButton, "the day end");
}

void LevelManagerScript::CancelExit() {
    FURROW_LATER_WORK(LevelManagerScript::CancelExit, "the day end");
}

}  // namespace furrow
