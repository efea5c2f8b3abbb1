// The equipped item, the inventory list and energy: what the player holds, its icon above the
// character, inventory copies, the pickup cloud, and the energy bar.
#include "platform/LaterWork.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

std::string PlayerScript::Name_EquippedItem() const {
    FURROW_LATER_WORK(PlayerScript::Name_EquippedItem, "the equipped item and energy");
    return "null";
}

std::string PlayerScript::Type_EquippedItem() const {
    FURROW_LATER_WORK(PlayerScript::Type_EquippedItem, "the equipped item and energy");
    return "null";
}

std::string PlayerScript::JournalName_EquippedItem() const {
    FURROW_LATER_WORK(PlayerScript::JournalName_EquippedItem, "the equipped item and energy");
    return "null";
}

void PlayerScript::SetEquippedInventoryItemSprite() {
    FURROW_LATER_WORK(PlayerScript::SetEquippedInventoryItemSprite, "the equipped item and energy");
}

void PlayerScript::SetEquippedIconSpriteSortingOrder() {
    FURROW_LATER_WORK(PlayerScript::SetEquippedIconSpriteSortingOrder, "the equipped item and energy");
}

void PlayerScript::DecrementInventoryConsumables() {
    FURROW_LATER_WORK(PlayerScript::DecrementInventoryConsumables, "the equipped item and energy");
}

int PlayerScript::GetEmptyInventorySlot() const {
    FURROW_LATER_WORK(PlayerScript::GetEmptyInventorySlot, "the equipped item and energy");
    return kNothingEquipped;
}

GameObject* PlayerScript::InstantiateInventory(const GameObject&) {
    FURROW_LATER_WORK(PlayerScript::InstantiateInventory, "the equipped item and energy");
    return nullptr;
}

void PlayerScript::CreatePickUpCloud(const GameObject&) {
    FURROW_LATER_WORK(PlayerScript::CreatePickUpCloud, "the equipped item and energy");
}

void PlayerScript::ReducePlayerEnergy(float) {
    FURROW_LATER_WORK(PlayerScript::ReducePlayerEnergy, "the equipped item and energy");
}

void PlayerScript::CallLowEnergyMessage() {
    FURROW_LATER_WORK(PlayerScript::CallLowEnergyMessage, "the equipped item and energy");
}

}  // namespace furrow
