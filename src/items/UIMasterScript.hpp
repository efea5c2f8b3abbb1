#pragma once
// The inventory screen's controller. For now it holds whether the large inventory is open, which
// blocks taps on the map; the screens themselves come with the inventory views.
#include "platform/Component.hpp"

namespace furrow {

class UIMasterScript : public ComponentOf<UIMasterScript> {
public:
    static constexpr std::string_view kClassName = "UIMasterScript";
    bool inventoryOpened = false;

    void Fields(FieldVisitor& v) override { v("inventoryOpened", inventoryOpened); }
};

}  // namespace furrow
