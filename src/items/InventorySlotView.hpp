#pragma once
// One slot of an inventory-like panel (the sidebar, the large inventory, a storage box, the selling
// crate), read from its scene object: the slot's background image and button on the object itself,
// and its children in this order: 0 the icon (image), 1 the count (label), 2 the charge bar (shown
// for watering cans; its child 0 is the image whose fill shows the charges), 3 the description
// holder. A part that is missing is left out; the rest of the slot still shows.
#include <string>
#include <string_view>

#include "platform/GameObject.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class InventoryItemDescription;

class InventorySlotView {
public:
    static constexpr std::string_view kEmptyText = "Empty Slot";
    static constexpr std::string_view kLockedText = "Locked. Upgrage inventory bag to use.";

    explicit InventorySlotView(GameObject& slot) : slot_(slot) {}

    // The stack's icon, its count when above 1, its charges when it is a watering can, its text.
    void ShowStack(const InventoryItemDescription& stack);
    // An entry of the list that holds nothing.
    void ShowEmpty(const Sprite* transparentSprite);
    // A slot beyond the bag's size.
    void ShowLocked(const Sprite* lockSprite);
    // Whether the slot's button takes taps.
    void SetButtonEnabled(bool enabled);
    void SetBackground(const Sprite* background);

private:
    void Show(const Sprite* icon, const std::string& count, const std::string& description);
    // Shows the charge bar filled to current / max, or hides it for an item without charges.
    void ShowCharges(const GameObject* stack);

    GameObject& slot_;
};

}  // namespace furrow
