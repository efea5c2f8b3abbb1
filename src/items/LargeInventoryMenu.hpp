#pragma once
// The large inventory: a paused full-screen panel with every slot of the bag, a detail area for the
// selected slot (icon, "x N", description), the header "Inventory" or "Inventory Full" with the
// count of stacks, and buttons that delete the selected stack, arrange the list and close the panel.
#include "items/InventorySlots.hpp"
#include "platform/Component.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"

namespace furrow {

class LargeInventoryMenu : public ComponentOf<LargeInventoryMenu> {
public:
    static constexpr std::string_view kClassName = "LargeInventoryMenu";
    static constexpr std::string_view kTitle = "Inventory";
    static constexpr std::string_view kFullTitle = "Inventory Full";

    Ref<GameObject> container;  // its children are the slot views
    Ref<Label> inventoryText;
    Ref<Label> inventoryCountText;  // stacks "/" bag size
    int maxInventorySize = 0;
    InventorySlots::Slots inventorySlots;
    Ref<Image> itemIcon;
    Ref<Label> itemQuantity;
    Ref<Label> itemDescription;
    Ref<GameObject> deleteItemButton;
    const Sprite* lockSprite = nullptr;
    const Sprite* transparentSprite = nullptr;
    const Sprite* invSlotBG = nullptr;
    const Sprite* invSlotSelector = nullptr;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // PrepareInventorySlots.
    void Awake() override;
    // Runs while the panel is shown.
    void Update() override;

    void SetInventory();
    // The detail area shows the selected stack; with the delete button only while there is one.
    void SetIconAndItemDescription();
    void SetInventoryText();
    void SetInventorySelector();
    // Selects the slot (no toggling here, whatever the player is doing).
    void ButtonClick(GameObject& slot);
    // Discards the whole selected stack; the empty slot stays selected.
    void DeteteButton();
    // Sorts the stacks to the front of the list (see InventorySlots::Arrange); the selection keeps
    // its position.
    void Arrange();
    // Hides the panel, shows the HUD again and resumes the level.
    void Close();
};

}  // namespace furrow
