/*
 * Pins down the record that describes an inventory item: its default values, the names and order
 * of its fields, and the independence of its copies. The field checks hand a name-collecting
 * visitor to Fields and compare what it gathered with a written-out list. The same visitor checks
 * the holder component, which exposes a single description.
 */
#include <gtest/gtest.h>

#include "items/InventoryItemDescription.hpp"
#include "items/InventoryItemDescriptionText.hpp"

namespace furrow {
namespace {

TEST(InventoryItemDescription, DefaultsHoldUpTo999SaleableAtNoPriceAndNeverJournaled) {
    const InventoryItemDescription record;
    EXPECT_EQ(record.itemName, "");
    EXPECT_EQ(record.itemCount, 0);
    EXPECT_EQ(record.maxItemCount, 999);
    EXPECT_EQ(record.itemType, "");
    EXPECT_EQ(record.itemSprite, nullptr);
    EXPECT_EQ(record.order, 0);
    EXPECT_TRUE(record.isSaleable);
    EXPECT_EQ(record.sellingPrice, 0);
    // The default is the four-letter text "Null", so code that looks for an unset journal name has
    // to compare strings.
    EXPECT_EQ(record.itemJournalName, "Null");
    EXPECT_EQ(record.itemDescription, "");
}

// Loading, copying and the dump all go by the field list, so its names and order matter.
class FieldNames final : public FieldVisitorBase {
public:
    // One overload for each field type visited here. The value is ignored, and the name is copied
    // into a string because a string_view doesn't own its characters.
    void Visit(std::string_view name, bool&) override { names.emplace_back(name); }
    void Visit(std::string_view name, int&) override { names.emplace_back(name); }
    void Visit(std::string_view name, std::string&) override { names.emplace_back(name); }
    void Visit(std::string_view name, AssetField&) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

TEST(InventoryItemDescription, ListsItsFieldsInDeclarationOrder) {
    InventoryItemDescription record;
    FieldNames fields;
    record.Fields(fields);
    // The whole list is compared, so adding, renaming or moving a field fails here until the
    // expected names are updated too.
    EXPECT_EQ(fields.names, (std::vector<std::string>{"itemName", "itemCount", "maxItemCount", "itemType",
                                                      "itemSprite", "order", "isSaleable", "sellingPrice",
                                                      "itemJournalName", "itemDescription"}));
}

TEST(InventoryItemDescription, ACopyOwnsItsOwnRecord) {
    InventoryItemDescription original;
    original.itemName = "Tomato";
    original.itemCount = 4;
    auto copy = original.Clone();
    // Clone hands back a base type, and static_cast makes no check at run time, so this relies on
    // the copy having the same type as the original.
    auto& record = static_cast<InventoryItemDescription&>(*copy);
    // The copy is changed and the original read afterwards, which would expose a count shared by
    // the two.
    record.itemCount = 0;
    EXPECT_EQ(record.itemName, "Tomato");
    EXPECT_EQ(original.itemCount, 4);
}

TEST(InventoryItemDescriptionText, HoldsOneDescription) {
    InventoryItemDescriptionText holder;
    FieldNames fields;
    holder.Fields(fields);
    EXPECT_EQ(fields.names, std::vector<std::string>{"itemDescription"});
}

}  // namespace
}  // namespace furrow
