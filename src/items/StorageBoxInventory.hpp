#pragma once
// The inventory of a placed storage box (tagged "StorageBox"). The player's placing action empties a
// box it has just put down, so a copy of the box template never brings things with it.
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class StorageBoxInventory : public ComponentOf<StorageBoxInventory> {
public:
    static constexpr std::string_view kClassName = "StorageBoxInventory";
    // The box's stacks; its length, the box's capacity, comes from the box template.
    std::vector<Ref<GameObject>> storageBoxList;

    void Fields(FieldVisitor& v) override { v("storageBoxList", storageBoxList); }

    // Empties every slot of the box.
    void ClearInventory();
    // Shows this box on the box screen; the player's open-box action calls it.
    void OpenStorageBox();
};

}  // namespace furrow
