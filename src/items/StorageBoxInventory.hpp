#pragma once
// The inventory of a placed storage box (tagged "StorageBox"). The player's placing action empties a
// box it has just put down, so a copy of the box template never brings things with it.
#include "platform/Component.hpp"

namespace furrow {

class StorageBoxInventory : public ComponentOf<StorageBoxInventory> {
public:
    static constexpr std::string_view kClassName = "StorageBoxInventory";

    // Empties every slot of the box.
    void ClearInventory();
};

}  // namespace furrow
