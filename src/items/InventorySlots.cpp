/*
 * Ties a panel's slot objects to a list of stacks by index: slot i shows entry i. Prepare gathers
 * the slots from a container, SetInventory and SetInventorySelector draw onto them, and IndexOf
 * leads from a slot object back to its index, which WithinList can check against the list. Arrange
 * changes only the list, so the slots show the new order after another SetInventory.
 */
#include "items/InventorySlots.hpp"

#include <algorithm>

#include "items/InventoryItemDescription.hpp"
#include "items/InventorySlotView.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

// A missing stack or record counts as order 0, so the sort needs no null checks.
int OrderOf(const Ref<GameObject>& stack) {
    const auto* record = stack ? stack->GetComponent<InventoryItemDescription>() : nullptr;
    return record ? record->order : 0;
}

size_t SlotsInUse(const InventorySlots::Slots& slots, int maxInventorySize) {
    // Raised to 0 before the cast, since -1 as a size_t would be huge and let every slot through.
    return std::min(slots.size(), size_t(std::max(maxInventorySize, 0)));
}

}  // namespace

PlayerScript* InventorySlots::Player(const Scene& scene) {
    GameObject* player = scene.FindWithTag("Player");
    return player ? player->GetComponent<PlayerScript>() : nullptr;
}

LevelManagerScript* InventorySlots::Level(const Scene& scene) {
    GameObject* manager = scene.FindWithTag("LevelManager");
    return manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
}

InventorySlots::Slots InventorySlots::Prepare(const GameObject* container, int maxInventorySize) {
    Slots slots;
    if (!container) return slots;
    // A null child is skipped without leaving a gap, so the result can be shorter than
    // maxInventorySize.
    for (int i = 0; i < maxInventorySize; ++i)
        if (GameObject* child = container->Child(size_t(i))) slots.emplace_back(child);
    return slots;
}

void InventorySlots::SetInventory(const Slots& slots, int maxInventorySize, const ItemStacks::List& list,
                                  const Sprite* lockSprite, const Sprite* transparentSprite) {
    for (size_t i = 0; i < SlotsInUse(slots, maxInventorySize); ++i) {
        GameObject* object = slots[i].Get();
        if (!object) continue;
        InventorySlotView slot(*object);
        // The list's length is the bag's size: with 5 entries and 8 slots in use, slots 5 to 7 are
        // locked and their buttons disabled.
        const bool inBag = i < list.size();
        slot.SetButtonEnabled(inBag);
        if (const InventoryItemDescription* stack = ItemStacks::StackAt(list, i))
            slot.ShowStack(*stack);
        else if (inBag)
            slot.ShowEmpty(transparentSprite);
        else
            slot.ShowLocked(lockSprite);
    }
}

void InventorySlots::SetInventorySelector(const Slots& slots, const ItemStacks::List& list, int equipped,
                                          const Sprite* invSlotBG, const Sprite* invSlotSelector) {
    // Slots past the list keep their background. An equipped index outside the list, such as -1,
    // marks none.
    for (size_t i = 0; i < std::min(slots.size(), list.size()); ++i)
        if (GameObject* object = slots[i].Get())
            InventorySlotView(*object).SetBackground(int(i) == equipped ? invSlotSelector : invSlotBG);
}

std::optional<int> InventorySlots::IndexOf(const Slots& slots, const GameObject& slot) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].Get() == &slot) return int(i);
    return std::nullopt;
}

bool InventorySlots::WithinList(const ItemStacks::List& list, int index) {
    return index >= 0 && size_t(index) < list.size();
}

void InventorySlots::Arrange(ItemStacks::List& list) {
    ItemStacks::List stacks;
    for (const Ref<GameObject>& entry : list)
        if (entry) stacks.push_back(entry);
    std::stable_sort(stacks.begin(), stacks.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return OrderOf(a) > OrderOf(b);
    });
    // Falling order reversed gives rising order with ties flipped: A1, B2, C1 sorts to B, A, C and
    // ends as C, A, B.
    std::reverse(stacks.begin(), stacks.end());
    // The length must stay the same because it stands for the bag's size; stacks fill the front
    // and empty entries the rest.
    for (size_t i = 0; i < list.size(); ++i) list[i] = i < stacks.size() ? stacks[i] : Ref<GameObject>();
}

}  // namespace furrow
