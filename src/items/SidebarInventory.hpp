#pragma once
// The sidebar: the vertical strip of inventory slots always on screen during play. A tap on a slot
// equips it, or unequips it when it is the equipped one; a button opens the large inventory.
#include "items/InventorySlots.hpp"
#include "platform/Component.hpp"
#include "platform/RectTransform.hpp"

namespace furrow {

class SidebarInventory : public ComponentOf<SidebarInventory> {
public:
    static constexpr std::string_view kClassName = "SidebarInventory";
    // The strip's width, and its height per slot of the bag.
    static constexpr float kSlotSize = 60;

    Ref<GameObject> container;  // its children are the slot views
    int maxInventorySize = 0;
    InventorySlots::Slots inventorySlots;
    Ref<RectTransform> containerTransform;  // sized to the bag every tick
    const Sprite* lockSprite = nullptr;
    const Sprite* transparentSprite = nullptr;
    const Sprite* invSlotBG = nullptr;
    const Sprite* invSlotSelector = nullptr;
    Ref<GameObject> largeInventory;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // PrepareInventorySlots.
    void Awake() override;
    void Update() override;

    void SetInventory();
    void SetInventorySelector();
    // A slot's button: only while the player is idle or running (no action animation plays).
    void ButtonClick(GameObject& slot);
    // Shows the large inventory and pauses the level; the walk stops.
    void OpenLargeInventory();
};

}  // namespace furrow
