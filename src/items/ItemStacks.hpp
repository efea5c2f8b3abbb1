#pragma once
// The lists that hold stacks (the player's inventory, a storage box): a fixed number of entries,
// each empty or a hidden item object whose record counts the units held. Entries keep their
// positions, since positions are what the views and the equipped index refer to. Every operation
// that adds units or takes them away goes through these rules, so all lists behave alike.
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class InventoryItemDescription;

class ItemStacks {
public:
    using List = std::vector<Ref<GameObject>>;
    // The room an empty entry offers, whatever the item's own maximum.
    static constexpr int kEmptyEntryRoom = 999;

    // The record of the stack at `index`; null for an empty entry or an index past the end.
    static InventoryItemDescription* StackAt(const List& list, size_t index);
    // The stacking rule: a unit may join a stack of the same name that is below its own maximum.
    static bool CanJoin(const InventoryItemDescription& stack, const std::string& itemName);
    // The first stack a unit of `itemName` may join.
    static std::optional<size_t> StackToJoin(const List& list, const std::string& itemName);
    static std::optional<size_t> FirstEmpty(const List& list);

    // Units of `itemName` the list can still take: `emptyEntryRoom` per empty entry plus the free
    // part of every stack of that name below its maximum. Other kinds add nothing.
    static int Room(const List& list, const std::string& itemName, int emptyEntryRoom = kEmptyEntryRoom);

    // Moves units of `incoming` into the stacks it may join, earliest first, up to each stack's
    // maximum; `incoming` loses what it gave. Returns the units moved. Never makes a new stack.
    static int MergeInto(List& list, InventoryItemDescription& incoming);
    // Puts a freshly made stack into the first empty entry with `units` added to its count (no cap).
    // False, leaving the list as it was, when there is no empty entry or the object has no record.
    static bool PlaceNewStack(List& list, GameObject& stack, int units);

    // Takes up to `units` away from the stack at `index`; the entry is emptied when its count
    // reaches 0 or below. Returns the units taken.
    static int TakeUnits(List& list, size_t index, int units);
    // Empties the entry. The stack is only let go of: it is a hidden copy nobody else refers to.
    static void Empty(List& list, size_t index);
};

}  // namespace furrow
