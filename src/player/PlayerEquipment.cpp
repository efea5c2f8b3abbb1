// The equipped item, the inventory list and energy: what the player holds, its icon above the
// character, inventory copies, the pickup cloud, and the energy bar.
#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "items/SoundCue.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/MoveObjectScript.hpp"

namespace furrow {

namespace {

// What the equipped-item queries answer when nothing is equipped; callers compare it with item types.
constexpr const char* kNothing = "null";
constexpr const char* kLowEnergyText = "No Energy";
constexpr float kLowEnergySeconds = 5;

// The record of the equipped stack; null when nothing is equipped, the index lies past the list
// (5000 included) or the slot has been emptied.
const InventoryItemDescription* EquippedStack(const PlayerScript& player) {
    if (player.currentEquipedItem < 0) return nullptr;
    return ItemStacks::StackAt(player.inventoryList, size_t(player.currentEquipedItem));
}

}  // namespace

std::string PlayerScript::Name_EquippedItem() const {
    const InventoryItemDescription* item = EquippedStack(*this);
    return item ? item->itemName : kNothing;
}

std::string PlayerScript::Type_EquippedItem() const {
    const InventoryItemDescription* item = EquippedStack(*this);
    return item ? item->itemType : kNothing;
}

std::string PlayerScript::JournalName_EquippedItem() const {
    const InventoryItemDescription* item = EquippedStack(*this);
    return item ? item->itemJournalName : kNothing;
}

void PlayerScript::SetEquippedInventoryItemSprite() {
    // The harvest animation holds up what was in hand when it began, whatever is chosen meanwhile.
    if (anim && anim->GetBool("Harvest")) return;
    SpriteRenderer* icon = equippedIcon.Get();
    if (!icon) return;
    const InventoryItemDescription* item = EquippedStack(*this);
    const SpriteRenderer* own = item ? item->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    icon->sprite = own ? own->sprite : transParentSprite;
}

void PlayerScript::SetEquippedIconSpriteSortingOrder() {
    if (SpriteRenderer* icon = equippedIcon.Get()) icon->sortingOrder = isCollidingWithObstacle ? -1 : 1;
}

void PlayerScript::DecrementInventoryConsumables() {
    if (currentEquipedItem < 0) return;
    // The slot stays selected when it is used up, so the next tap finds it empty.
    ItemStacks::TakeUnits(inventoryList, size_t(currentEquipedItem), 1);
}

int PlayerScript::GetEmptyInventorySlot() const {
    const std::optional<size_t> slot = ItemStacks::FirstEmpty(inventoryList);
    return slot ? int(*slot) : kNothingEquipped;
}

GameObject* PlayerScript::InstantiateInventory(const GameObject& itemTemplate) {
    const GameObject* at = inventoryInstantiatePosition.Get();
    GameObject& copy = GetScene().Instantiate(itemTemplate, at ? at->Position() : gameObject().Position());
    if (auto* record = copy.GetComponent<InventoryItemDescription>()) record->itemCount = 0;
    copy.SetActive(false);
    return &copy;
}

void PlayerScript::CreatePickUpCloud(const GameObject& pickUpItem, int unitsJoined) {
    const GameObject* cloudTemplate = instantiatedObjectMessage.Get();
    if (!cloudTemplate) return;
    const Vector3 at = pickUpItem.Position();
    GameObject& cloud = GetScene().Instantiate(*cloudTemplate, at);
    const auto* item = pickUpItem.GetComponent<InventoryItemDescription>();
    const GameObject* inner = cloud.Child(0);
    const GameObject* text = inner ? inner->Child(1) : nullptr;
    // What joined comes from the caller: after a merge the pickup's own count no longer says it.
    if (Label* label = text && item ? text->GetComponent<Label>() : nullptr)
        label->text = "+" + std::to_string(unitsJoined > 0 ? unitsJoined : 1);
    SoundCue::Play(GetScene(), SoundCue::kPickUp);
    auto* rise = cloud.GetComponent<MoveObjectScript>();
    if (!rise) return;
    rise->SetTransforms(at.XY());
    if (item) rise->ChangeImage(item->itemSprite);
}

void PlayerScript::ReducePlayerEnergy(float reductionVariable) {
    if (playerCurrentEnergy > 0) playerCurrentEnergy -= reductionVariable;
    Image* bar = energyBar.Get();
    if (playerCurrentEnergy <= 0) {
        playerCurrentEnergy = 0;
        if (bar) bar->fillAmount = 0;
        return;
    }
    // A level without a maximum shows a full bar rather than dividing by it.
    if (bar) bar->fillAmount = playerMaxEnergy > 0 ? playerCurrentEnergy / playerMaxEnergy : 1;
}

void PlayerScript::CallLowEnergyMessage() {
    InventoryFullReminder::Show(GetScene(), kLowEnergyText, kLowEnergySeconds);
}

}  // namespace furrow
