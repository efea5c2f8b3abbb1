/*
 * Does the counting behind the stack lists. StackAt turns a bad index, an empty entry and an
 * object without a record all into null, and CanJoin alone decides which stacks take units. A
 * pickup asks Room first, fills open stacks with MergeInto and puts any remainder down with
 * PlaceNewStack; TakeUnits and Empty go the other way. No call inserts, erases or reorders
 * entries, so an index held elsewhere keeps naming the same entry.
 */
#include "items/ItemStacks.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "items/InventoryItemDescription.hpp"

namespace furrow {

InventoryItemDescription* ItemStacks::StackAt(const List& list, size_t index) {
    if (index >= list.size()) return nullptr;
    GameObject* object = list[index].Get();
    return object ? object->GetComponent<InventoryItemDescription>() : nullptr;
}

bool ItemStacks::CanJoin(const InventoryItemDescription& stack, const std::string& itemName) {
    return stack.itemName == itemName && stack.itemCount < stack.maxItemCount;
}

std::optional<size_t> ItemStacks::StackToJoin(const List& list, const std::string& itemName) {
    for (size_t i = 0; i < list.size(); ++i)
        if (const InventoryItemDescription* stack = StackAt(list, i); stack && CanJoin(*stack, itemName))
            return i;
    return std::nullopt;
}

std::optional<size_t> ItemStacks::FirstEmpty(const List& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) return i;
    return std::nullopt;
}

namespace {
// Free units of a stack, counted wide: a catalogue's maximum and a saved count may be any int.
int64_t FreeUnits(const InventoryItemDescription& stack) {
    return int64_t(stack.maxItemCount) - int64_t(stack.itemCount);
}
}  // namespace

// An object without a record is neither empty nor joinable and adds nothing. Two empty entries and
// a matching stack at 95 of 99 give 999 + 999 + 4 = 2002.
int ItemStacks::Room(const List& list, const std::string& itemName, int emptyEntryRoom) {
    int64_t room = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            room += emptyEntryRoom;
        } else if (const InventoryItemDescription* stack = StackAt(list, i);
                   stack && CanJoin(*stack, itemName)) {
            room += FreeUnits(*stack);
        }
    }
    // More room than an int holds is as good as unlimited for any count that can arrive.
    return int(std::min<int64_t>(room, std::numeric_limits<int>::max()));
}

int ItemStacks::MergeInto(List& list, InventoryItemDescription& incoming) {
    int moved = 0;
    for (size_t i = 0; i < list.size() && incoming.itemCount > 0; ++i) {
        InventoryItemDescription* stack = StackAt(list, i);
        // The incoming record may itself be in the list; joining it to itself would report units
        // as moved while its count stayed the same.
        if (!stack || stack == &incoming || !CanJoin(*stack, incoming.itemName)) continue;
        // CanJoin leaves at least one free unit, so k is 1 or more. With 10 incoming and stacks at
        // 95 and 90 of 99, k is 4 and then 6.
        const int k = int(std::min<int64_t>(FreeUnits(*stack), incoming.itemCount));
        stack->itemCount += k;
        incoming.itemCount -= k;
        moved += k;
    }
    return moved;
}

bool ItemStacks::PlaceNewStack(List& list, GameObject& stack, int units) {
    const std::optional<size_t> slot = FirstEmpty(list);
    auto* record = stack.GetComponent<InventoryItemDescription>();
    if (!slot || !record) return false;
    record->itemCount += units;
    list[*slot] = Ref<GameObject>(&stack);
    return true;
}

int ItemStacks::TakeUnits(List& list, size_t index, int units) {
    InventoryItemDescription* stack = StackAt(list, index);
    if (!stack || units <= 0) return 0;
    // Asking 8 of a stack of 5 takes 5 and empties the entry; a count of -3 yields 0, and its
    // entry is emptied too.
    const int taken = std::min(units, std::max(stack->itemCount, 0));
    stack->itemCount -= taken;
    if (stack->itemCount <= 0) Empty(list, index);
    return taken;
}

void ItemStacks::Empty(List& list, size_t index) {
    if (index < list.size()) list[index].Reset();
}

}  // namespace furrow
