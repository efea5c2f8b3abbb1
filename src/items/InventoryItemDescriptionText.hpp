#pragma once
// The description holder on every inventory slot view: the views write the text of the stack they
// show into it ("Empty Slot", or the locked-slot text, when there is none).
#include <string>

#include "platform/Component.hpp"

namespace furrow {

class InventoryItemDescriptionText : public ComponentOf<InventoryItemDescriptionText> {
public:
    static constexpr std::string_view kClassName = "InventoryItemDescriptionText";
    std::string itemDescription;

    void Fields(FieldVisitor& v) override { v("itemDescription", itemDescription); }
};

}  // namespace furrow
