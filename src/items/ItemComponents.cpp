#include "items/ItemComponents.hpp"

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/InventoryItemDescriptionText.hpp"
#include "items/LMSItems.hpp"
#include "items/UIMasterScript.hpp"

namespace furrow {

void ItemComponents::Register(ComponentRegistry& registry) {
    registry.Add<LMSItems>();
    registry.Add<InventoryItemDescription>();
    registry.Add<InventoryItemDescriptionText>();
    registry.Add<InventoryFullReminder>();
    registry.Add<UIMasterScript>();
}

}  // namespace furrow
