/*
 * Hands each field of the item record to the visitor under the field's own name, so a visitor
 * meets the whole record.
 */
#include "items/InventoryItemDescription.hpp"

namespace furrow {

void InventoryItemDescription::Fields(FieldVisitor& v) {
    v("itemName", itemName);
    v("itemCount", itemCount);
    v("maxItemCount", maxItemCount);
    v("itemType", itemType);
    v("itemSprite", itemSprite);
    v("order", order);
    v("isSaleable", isSaleable);
    v("sellingPrice", sellingPrice);
    v("itemJournalName", itemJournalName);
    v("itemDescription", itemDescription);
}

}  // namespace furrow
