// The farming actions: tilling, sowing and fertilizing, watering and harvesting, their animation
// events and the tool area of the hoe and the watering can.
#include "platform/LaterWork.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

void PlayerScript::PerformTillingAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformTillingAction, "farming actions");
}

void PlayerScript::PerformPlantingAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformPlantingAction, "farming actions");
}

void PlayerScript::PerformWateringAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformWateringAction, "farming actions");
}

void PlayerScript::PerformHarvestingAction() {
    FURROW_LATER_WORK(PlayerScript::PerformHarvestingAction, "farming actions");
}

void PlayerScript::CutHoeTillFunc() {
    FURROW_LATER_WORK(PlayerScript::CutHoeTillFunc, "farming actions");
}

void PlayerScript::SowFunc() {
    FURROW_LATER_WORK(PlayerScript::SowFunc, "farming actions");
}

void PlayerScript::WaterFunc() {
    FURROW_LATER_WORK(PlayerScript::WaterFunc, "farming actions");
}

void PlayerScript::HarvestFunc() {
    FURROW_LATER_WORK(PlayerScript::HarvestFunc, "farming actions");
}

void PlayerScript::SetGroundMarkers(const GameObject*, const std::string&, std::vector<Ref<GameObject>>*) {
    FURROW_LATER_WORK(PlayerScript::SetGroundMarkers, "farming actions");
}

void PlayerScript::SetTilledGround(const GameObject*, const std::vector<Vector3>&,
                                   std::vector<Ref<GameObject>>*) {
    FURROW_LATER_WORK(PlayerScript::SetTilledGround, "farming actions");
}

void PlayerScript::TillingTrackerFuc() {
    FURROW_LATER_WORK(PlayerScript::TillingTrackerFuc, "farming actions");
}

}  // namespace furrow
