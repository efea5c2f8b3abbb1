/*
 * Redraws the panel from the player's inventory list and equipped index on each update, while the
 * slot, delete and arrange buttons change only those two values and leave the redrawing to the
 * next Update. A slot's position and its list index are the same number throughout, which is what
 * lets a tapped slot become currentEquipedItem. The player is looked up afresh in each step, and a
 * drawing step that finds none leaves its widgets as they were. Close ends the pause that
 * SidebarInventory::OpenLargeInventory began.
 */
#include "items/LargeInventoryMenu.hpp"

#include "items/InventoryItemDescription.hpp"
#include "items/InventorySlotView.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

void LargeInventoryMenu::Fields(FieldVisitor& v) {
    v("container", container);
    v("inventoryText", inventoryText);
    v("inventoryCountText", inventoryCountText);
    v("maxInventorySize", maxInventorySize);
    v("inventorySlots", inventorySlots);
    v("itemIcon", itemIcon);
    v("itemQuantity", itemQuantity);
    v("itemDescription", itemDescription);
    v("deleteItemButton", deleteItemButton);
    v("lockSprite", lockSprite);
    v("transparentSprite", transparentSprite);
    v("invSlotBG", invSlotBG);
    v("invSlotSelector", invSlotSelector);
}

void LargeInventoryMenu::Operations(OperationList& ops) {
    ops("ButtonClick", this, &LargeInventoryMenu::ButtonClick);
    ops("DeteteButton", this, &LargeInventoryMenu::DeteteButton);
    ops("Arrange", this, &LargeInventoryMenu::Arrange);
    ops("Close", this, &LargeInventoryMenu::Close);
}

void LargeInventoryMenu::Awake() {
    // Child order in the container fixes each slot's index, so reordering the children changes
    // which entry a slot shows and selects.
    inventorySlots = InventorySlots::Prepare(container.Get(), maxInventorySize);
}

void LargeInventoryMenu::Update() {
    SetInventory();
    SetIconAndItemDescription();
    SetInventoryText();
    SetInventorySelector();
}

void LargeInventoryMenu::SetInventory() {
    if (const PlayerScript* player = InventorySlots::Player(GetScene()))
        InventorySlots::SetInventory(inventorySlots, maxInventorySize, player->inventoryList, lockSprite,
                                     transparentSprite);
}

void LargeInventoryMenu::SetIconAndItemDescription() {
    const PlayerScript* player = InventorySlots::Player(GetScene());
    if (!player) return;
    const int equipped = player->currentEquipedItem;
    // The range check comes before the cast because the index can be 5000 for nothing equipped.
    // That case and an empty entry both end as a null stack, and only the description below tells
    // them apart.
    const InventoryItemDescription* stack = InventorySlots::WithinList(player->inventoryList, equipped)
                                                ? ItemStacks::StackAt(player->inventoryList, size_t(equipped))
                                                : nullptr;
    // The transparent sprite clears the previous picture, since the icon object itself stays
    // active.
    if (Image* icon = itemIcon.Get()) icon->sprite = stack ? stack->itemSprite : transparentSprite;
    if (Label* quantity = itemQuantity.Get())
        quantity->text = stack ? "x " + std::to_string(stack->itemCount) : "";
    if (Label* description = itemDescription.Get()) {
        if (stack)
            description->text = stack->itemDescription;
        else  // an empty entry says so; nothing equipped leaves the area blank
            description->text = InventorySlots::WithinList(player->inventoryList, equipped)
                                    ? std::string(InventorySlotView::kEmptyText)
                                    : std::string();
    }
    if (GameObject* button = deleteItemButton.Get()) button->SetActive(stack != nullptr);
}

void LargeInventoryMenu::SetInventoryText() {
    const PlayerScript* player = InventorySlots::Player(GetScene());
    if (!player) return;
    const ItemStacks::List& list = player->inventoryList;
    size_t empty = 0;
    for (const Ref<GameObject>& entry : list)
        if (!entry) ++empty;
    // Full here means no empty entry, so the title can say so while an open stack still takes
    // units. With 12 entries, 3 of them empty, the count reads 9/12.
    if (Label* title = inventoryText.Get()) title->text = std::string(empty == 0 ? kFullTitle : kTitle);
    if (Label* count = inventoryCountText.Get())
        count->text = std::to_string(list.size() - empty) + "/" + std::to_string(list.size());
}

void LargeInventoryMenu::SetInventorySelector() {
    if (const PlayerScript* player = InventorySlots::Player(GetScene()))
        InventorySlots::SetInventorySelector(inventorySlots, player->inventoryList,
                                             player->currentEquipedItem, invSlotBG, invSlotSelector);
}

void LargeInventoryMenu::ButtonClick(GameObject& slot) {
    PlayerScript* player = InventorySlots::Player(GetScene());
    const std::optional<int> index = InventorySlots::IndexOf(inventorySlots, slot);
    // An object that is not one of the slots leaves the selection alone and makes no sound.
    if (!player || !index) return;
    player->currentEquipedItem = *index;
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
}

void LargeInventoryMenu::DeteteButton() {
    PlayerScript* player = InventorySlots::Player(GetScene());
    // Only the index is checked, not the stack: emptying an entry that is already empty changes
    // nothing.
    if (!player || !InventorySlots::WithinList(player->inventoryList, player->currentEquipedItem)) return;
    ItemStacks::Empty(player->inventoryList, size_t(player->currentEquipedItem));
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
}

void LargeInventoryMenu::Arrange() {
    // The equipped index is not adjusted, so it can name another stack afterwards. With orders 3,
    // 1, 2 and index 0 selected, the selection passes from the stack of order 3 to the one of
    // order 1.
    if (PlayerScript* player = InventorySlots::Player(GetScene()))
        InventorySlots::Arrange(player->inventoryList);
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
}

void LargeInventoryMenu::Close() {
    // The panel still closes below when no level manager is found; only the HUD and pause changes
    // depend on it.
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) {
        lms->ActivatePermanentUI();
        lms->isPaused = false;
    }
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    gameObject().SetActive(false);
}

}  // namespace furrow
