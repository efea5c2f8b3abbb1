/*
 * Draws the storage-box screen and moves units between the player's list and the open box's list.
 * The selection is a side name plus an index: Source and Destination turn the side into two lists,
 * and SelectedStack checks the index against the source. On each tick SetRightBottom limits the
 * slider by the room on the far side, and TakeKeepButton later passes the slider's whole part to
 * MoveUnits. The button actions do not redraw the slots themselves; the next tick shows their
 * result.
 */
#include "items/StorageBoxScript.hpp"

#include <cmath>

#include "items/InventoryItemDescription.hpp"
#include "items/InventorySlotView.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

// The whole part of a slider value, which the buttons and the transfer count in.
int Whole(float value) {
    // The fraction is dropped, so 3.9 counts as 3 units and 0.8 as none.
    return int(std::trunc(value));
}

// The HUD's triangle wave: 1 at every even second of game time, 0 at every odd one.
float Blink(double seconds) {
    // The result is 1 minus the remainder's distance from 1: at 0.5 s that is 1 - 0.5 = 0.5, at 1
    // s it is 1 - 0 = 1, and at 2 s the remainder is 0 again and the result 0.
    return 1.0f - std::fabs(float(std::fmod(seconds, 2.0)) - 1.0f);
}

}  // namespace

void StorageBoxScript::Fields(FieldVisitor& v) {
    v("container", container);
    v("maxInventorySize", maxInventorySize);
    v("inventorySlots", inventorySlots);
    v("inventoryText", inventoryText);
    v("inventoryCountText", inventoryCountText);
    v("inventoryTxtGroup", inventoryTxtGroup);
    v("boxContainer", boxContainer);
    v("maxBoxSize", maxBoxSize);
    v("storageBoxSlots", storageBoxSlots);
    v("itemCount", itemCount);
    v("slider", slider);
    v("takeKeepButtonText", takeKeepButtonText);
    v("messageText", messageText);
    v("rightBottomMainObjects", rightBottomMainObjects);
    v("messagePanel", messagePanel);
    v("selectedListName", selectedListName);
    v("currentSelectedItem", currentSelectedItem);
    v("storageInventory", storageInventory);
    v("lockSprite", lockSprite);
    v("transparentSprite", transparentSprite);
    v("invSlotBG", invSlotBG);
    v("invSlotSelector", invSlotSelector);
}

void StorageBoxScript::Operations(OperationList& ops) {
    ops("BClick", this, &StorageBoxScript::BClick);
    ops("TakeKeepButton", this, &StorageBoxScript::TakeKeepButton);
    ops("AddItemsButton", this, &StorageBoxScript::AddItemsButton);
    ops("SubtractItemsButton", this, &StorageBoxScript::SubtractItemsButton);
    ops("ArrangeInventory", this, &StorageBoxScript::ArrangeInventory);
    ops("ArrangeBox", this, &StorageBoxScript::ArrangeBox);
    ops("Close", this, &StorageBoxScript::Close);
}

void StorageBoxScript::Awake() {
    // Both slot lists must be filled before UpdateFunc, which draws into them.
    inventorySlots = InventorySlots::Prepare(container.Get(), maxInventorySize);
    storageBoxSlots = InventorySlots::Prepare(boxContainer.Get(), maxBoxSize);
    UpdateFunc();
    gameObject().SetActive(false);
    if (CanvasGroup* group = gameObject().GetComponent<CanvasGroup>()) group->alpha = 1;
}

void StorageBoxScript::Update() {
    UpdateFunc();
}

void StorageBoxScript::UpdateFunc() {
    if (!storageInventory) return;
    SetInventory();
    SetStorageBoxInventory();
    // Runs before SetSliderText because it may lower the slider's value, and the text has to show
    // the lowered amount.
    SetRightBottom();
    SetMarker();
    SetSliderText();
    SetInventoryText();
}

void StorageBoxScript::SetInventory() {
    if (const PlayerScript* player = InventorySlots::Player(GetScene()))
        InventorySlots::SetInventory(inventorySlots, maxInventorySize, player->inventoryList, lockSprite,
                                     transparentSprite);
}

void StorageBoxScript::SetStorageBoxInventory() {
    if (const StorageBoxInventory* box = storageInventory.Get())
        InventorySlots::SetInventory(storageBoxSlots, maxBoxSize, box->storageBoxList, lockSprite,
                                     transparentSprite);
}

// Needs both the player and the box although it returns only one list, so a transfer cannot start
// with one end missing. The pointer leads into the owner's own list, so changes made through it
// are the real ones.
ItemStacks::List* StorageBoxScript::Source() const {
    PlayerScript* player = InventorySlots::Player(GetScene());
    StorageBoxInventory* box = storageInventory.Get();
    if (!player || !box) return nullptr;
    return TakingFromBox() ? &box->storageBoxList : &player->inventoryList;
}

ItemStacks::List* StorageBoxScript::Destination() const {
    PlayerScript* player = InventorySlots::Player(GetScene());
    StorageBoxInventory* box = storageInventory.Get();
    if (!player || !box) return nullptr;
    return TakingFromBox() ? &player->inventoryList : &box->storageBoxList;
}

InventoryItemDescription* StorageBoxScript::SelectedStack() const {
    const ItemStacks::List* source = Source();
    // The index outlives a change of box, so it is checked against the current list before StackAt
    // uses it.
    if (!source || !InventorySlots::WithinList(*source, currentSelectedItem)) return nullptr;
    return ItemStacks::StackAt(*source, size_t(currentSelectedItem));
}

void StorageBoxScript::ShowMessage(std::string_view text) {
    if (GameObject* controls = rightBottomMainObjects.Get()) controls->SetActive(false);
    if (GameObject* panel = messagePanel.Get()) panel->SetActive(true);
    if (Label* label = messageText.Get()) label->text = std::string(text);
}

void StorageBoxScript::SetRightBottom() {
    const InventoryItemDescription* stack = SelectedStack();
    const ItemStacks::List* destination = Destination();
    if (!stack || !destination) return ShowMessage(kEmptyText);
    const int room = MaxItemsThatCanBeAdded(*destination, &stack->gameObject());
    // The full side is the one receiving: taking from the box needs room in the inventory, keeping
    // needs room in the box.
    if (room <= 0) return ShowMessage(TakingFromBox() ? kInventoryFullText : kBoxFullText);
    if (GameObject* controls = rightBottomMainObjects.Get()) controls->SetActive(true);
    if (GameObject* panel = messagePanel.Get()) panel->SetActive(false);
    if (Slider* amount = slider.Get()) {
        // With room for 3 units and a stack of 5 the limit is 3, and a slider standing at 4 drops
        // to 3. This runs every tick, so the limit follows a stack that shrinks or a far side that
        // fills up.
        amount->maxValue = float(std::min(room, stack->itemCount));
        amount->value = std::min(amount->value, amount->maxValue);
    }
    if (Label* label = takeKeepButtonText.Get())
        label->text = std::string(TakingFromBox() ? kTakeText : kKeepText);
}

void StorageBoxScript::SetMarker() {
    const bool boxSide = TakingFromBox();
    // A selection carried over from a longer box lies past this one's list: it marks nothing.
    const ItemStacks::List* source = Source();
    // No slot has index -1, so this value leaves a side without a marker; the side that is not
    // selected gets it too.
    const int selected =
        source && InventorySlots::WithinList(*source, currentSelectedItem) ? currentSelectedItem : -1;
    // Every slot is given a background, not just the marked one, so the slot selected before loses
    // its marker.
    const auto mark = [this](const InventorySlots::Slots& slots, int marked) {
        for (size_t i = 0; i < slots.size(); ++i)
            if (GameObject* object = slots[i].Get())
                InventorySlotView(*object).SetBackground(int(i) == marked ? invSlotSelector : invSlotBG);
    };
    mark(inventorySlots, boxSide ? -1 : selected);
    mark(storageBoxSlots, boxSide ? selected : -1);
}

void StorageBoxScript::SetSliderText() {
    if (Label* label = itemCount.Get(); label && slider)
        label->text = "x " + std::to_string(Whole(slider->value));
}

void StorageBoxScript::SetInventoryText() {
    const PlayerScript* player = InventorySlots::Player(GetScene());
    if (!player) return;
    const ItemStacks::List& list = player->inventoryList;
    size_t stacks = 0;
    for (const Ref<GameObject>& entry : list) stacks += entry ? 1 : 0;
    // Full means that no entry is empty, not that nothing fits: a unit can still join a stack
    // below its maximum, which SetRightBottom checks separately. A list of size 0 also counts as
    // full.
    const bool full = stacks >= list.size();
    const std::string k = std::to_string(stacks), s = std::to_string(list.size());
    if (Label* count = inventoryCountText.Get()) count->text = full ? k + " / " + s : k + "/" + s;
    if (Label* title = inventoryText.Get()) title->text = std::string(full ? kInventoryFullText : kTitle);
    // The alpha goes back to 1 once an entry is free, or the title would stay as faint as the last
    // blink left it.
    if (CanvasGroup* group = inventoryTxtGroup.Get()) group->alpha = full ? Blink(GetEngine().time.time) : 1;
}

void StorageBoxScript::BClick(GameObject& slot) {
    const GameObject* parent = slot.parent();
    // A slot without a parent, or under a container of another name, is looked up on the inventory
    // side.
    const bool boxSide = parent && parent->name == kBoxContainerName;
    const std::optional<int> index =
        InventorySlots::IndexOf(boxSide ? storageBoxSlots : inventorySlots, slot);
    // A slot that is not in its side's list leaves the selection and the amount as they were.
    if (!index) return;
    selectedListName = std::string(boxSide ? kBoxSide : kInventorySide);
    currentSelectedItem = *index;
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    if (Slider* amount = slider.Get()) amount->value = 0;
}

void StorageBoxScript::AddItemsButton() {
    // Whole parts are compared: at 2.7 with a limit of 3 the value becomes 3, and at 3 it stays.
    if (Slider* amount = slider.Get(); amount && Whole(amount->value) < Whole(amount->maxValue))
        amount->value = float(Whole(amount->value) + 1);
}

void StorageBoxScript::SubtractItemsButton() {
    // A value of 2.7 becomes 1, while 0.6 already counts as 0 and is left alone.
    if (Slider* amount = slider.Get(); amount && Whole(amount->value) > 0)
        amount->value = float(Whole(amount->value) - 1);
}

void StorageBoxScript::TakeKeepButton() {
    Slider* amount = slider.Get();
    const int units = amount ? Whole(amount->value) : 0;
    ItemStacks::List* source = Source();
    ItemStacks::List* destination = Destination();
    PlayerScript* player = InventorySlots::Player(GetScene());
    if (SelectedStack() && units > 0 && source && destination && player) {
        SoundCue::Play(GetScene(), SoundCue::kMenuClick);
        // The player makes the copies for both directions, including a new stack that goes into
        // the box.
        MoveUnits(*source, size_t(currentSelectedItem), *destination, units,
                  [player](const GameObject& original) { return player->InstantiateInventory(original); });
    }
    // The amount is cleared even when nothing moved, so a second press does not repeat the
    // transfer.
    if (amount) amount->value = 0;
}

int StorageBoxScript::MoveUnits(ItemStacks::List& source, size_t index, ItemStacks::List& destination,
                                int units, const MakeStack& makeStack) {
    int moved = 0;
    for (InventoryItemDescription* stack = ItemStacks::StackAt(source, index);
         stack && moved < units && stack->itemCount > 0; ++moved) {
        // The place is looked up again for every unit, since the unit before may have filled its
        // stack or started a new one. If 3 units meet a stack with room for 1 and an empty entry,
        // the first joins that stack, the second starts a new one, and the third joins the new one
        // if its maximum allows.
        if (const std::optional<size_t> join = ItemStacks::StackToJoin(destination, stack->itemName)) {
            ++ItemStacks::StackAt(destination, *join)->itemCount;
        } else {
            // A new stack for the unit; with no empty entry left the unit stays where it was.
            GameObject* fresh =
                ItemStacks::FirstEmpty(destination) ? makeStack(stack->gameObject()) : nullptr;
            // Leaving here skips both the decrement and the loop's ++moved, so the unplaced unit
            // is neither taken from the source nor counted. An empty entry is looked for before
            // makeStack, so that no copy is made without a place for it.
            if (!fresh || !ItemStacks::PlaceNewStack(destination, *fresh, 1)) break;
        }
        // The source gives up the unit only after the destination has it, so a failed placement
        // loses nothing.
        --stack->itemCount;
    }
    // The entry is emptied only after the loop, because makeStack copies the source stack and
    // needs it until the last unit. A stack that already had no units on entry is cleared here
    // too, with 0 returned.
    if (const InventoryItemDescription* stack = ItemStacks::StackAt(source, index);
        stack && stack->itemCount <= 0)
        ItemStacks::Empty(source, index);
    return moved;
}

void StorageBoxScript::ArrangeInventory() {
    if (PlayerScript* player = InventorySlots::Player(GetScene()))
        InventorySlots::Arrange(player->inventoryList);
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
}

void StorageBoxScript::ArrangeBox() {
    if (StorageBoxInventory* box = storageInventory.Get()) InventorySlots::Arrange(box->storageBoxList);
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
}

void StorageBoxScript::Close() {
    // Undoes the pause and the hidden controls of OpenStorageBox. Without a level the panel still
    // closes, and storageInventory keeps the box until another is opened.
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) {
        lms->ActivatePermanentUI();
        lms->isPaused = false;
    }
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    gameObject().SetActive(false);
}

int StorageBoxScript::MaxItemsThatCanBeAdded(const ItemStacks::List& checkerList,
                                             const GameObject* currentObj) {
    const auto* stack = currentObj ? currentObj->GetComponent<InventoryItemDescription>() : nullptr;
    // The result depends on the item's name and not on the stack's count, so it can exceed what
    // the stack holds; SetRightBottom takes the smaller of the two.
    return stack ? ItemStacks::Room(checkerList, stack->itemName) : 0;
}

}  // namespace furrow
