/*
 * Hands the component classes of the item and inventory code to the registry the caller passes in,
 * one Add call per class, and keeps no state of its own.
 */
#include "items/ItemComponents.hpp"

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/InventoryItemDescriptionText.hpp"
#include "items/ItemPickups.hpp"
#include "items/LMSItems.hpp"
#include "items/LargeInventoryMenu.hpp"
#include "items/SeedsScript.hpp"
#include "items/SidebarInventory.hpp"
#include "items/StorageBoxInventory.hpp"
#include "items/StorageBoxScript.hpp"
#include "items/UIMasterScript.hpp"
#include "items/WCcharge.hpp"

namespace furrow {

// A new component class needs its header included above and its own line here. InventorySlots and
// ItemStacks have no line because they are sets of static functions, not components.
void ItemComponents::Register(ComponentRegistry& registry) {
    registry.Add<LMSItems>();
    registry.Add<InventoryItemDescription>();
    registry.Add<InventoryItemDescriptionText>();
    registry.Add<InventoryFullReminder>();
    registry.Add<ItemPickups>();
    registry.Add<UIMasterScript>();
    registry.Add<SidebarInventory>();
    registry.Add<LargeInventoryMenu>();
    registry.Add<WCcharge>();
    registry.Add<SeedsScript>();
    registry.Add<StorageBoxInventory>();
    registry.Add<StorageBoxScript>();
}

}  // namespace furrow
