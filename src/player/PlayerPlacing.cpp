// The placing, cutting and picking actions: torches, storage boxes, crafting equipment and fish traps,
// the axe and the pick with their impact events, and opening a storage box.
#include "platform/LaterWork.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

void PlayerScript::PerformTorchAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformTorchAction, "placing, cutting and picking");
}

void PlayerScript::PerformStorageBxAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformStorageBxAction, "placing, cutting and picking");
}

void PlayerScript::PerformCraftingEquipmentAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformCraftingEquipmentAction, "placing, cutting and picking");
}

void PlayerScript::PerformFishTrapAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformFishTrapAction, "placing, cutting and picking");
}

void PlayerScript::PerformCuttingAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformCuttingAction, "placing, cutting and picking");
}

void PlayerScript::PerformPickAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformPickAction, "placing, cutting and picking");
}

void PlayerScript::PerformOpenStorageBxAction(const std::string&, const std::string&) {
    FURROW_LATER_WORK(PlayerScript::PerformOpenStorageBxAction, "placing, cutting and picking");
}

void PlayerScript::AxeFunc() {
    FURROW_LATER_WORK(PlayerScript::AxeFunc, "placing, cutting and picking");
}

void PlayerScript::PickFunc() {
    FURROW_LATER_WORK(PlayerScript::PickFunc, "placing, cutting and picking");
}

}  // namespace furrow
