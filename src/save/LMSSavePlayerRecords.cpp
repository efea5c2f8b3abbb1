// The calendar and the player's records: day, year and season, gold, the sleep penalty, the journal of
// sold kinds and the inventory slots.
#include "platform/LaterWork.hpp"
#include "save/LMSSave.hpp"

namespace furrow {

void LMSSave::SetDayTimeAndYear() {
    FURROW_LATER_WORK(LMSSave::SetDayTimeAndYear, "the calendar and player records");
}

void LMSSave::SaveDayTimeAndYear() {
    FURROW_LATER_WORK(LMSSave::SaveDayTimeAndYear, "the calendar and player records");
}

void LMSSave::GetPlayerTotalGold() {
    FURROW_LATER_WORK(LMSSave::GetPlayerTotalGold, "the calendar and player records");
}

void LMSSave::SetPlayerTotalGold() {
    FURROW_LATER_WORK(LMSSave::SetPlayerTotalGold, "the calendar and player records");
}

bool LMSSave::GetPlayerPenalty() const {
    FURROW_LATER_WORK(LMSSave::GetPlayerPenalty, "the calendar and player records");
    return false;
}

void LMSSave::SetPlayerPenalty() {
    FURROW_LATER_WORK(LMSSave::SetPlayerPenalty, "the calendar and player records");
}

void LMSSave::GetSoldItems() {
    FURROW_LATER_WORK(LMSSave::GetSoldItems, "the calendar and player records");
}

void LMSSave::SetSoldItems() {
    FURROW_LATER_WORK(LMSSave::SetSoldItems, "the calendar and player records");
}

void LMSSave::GetPlayerInventory() {
    FURROW_LATER_WORK(LMSSave::GetPlayerInventory, "the calendar and player records");
}

void LMSSave::SavePlayerInventory() {
    FURROW_LATER_WORK(LMSSave::SavePlayerInventory, "the calendar and player records");
}

}  // namespace furrow
