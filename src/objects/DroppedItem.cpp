/*
 * Copies an item template into the scene, activates the copy and makes sure its record counts at
 * least one.
 */
#include "objects/DroppedItem.hpp"

#include "items/InventoryItemDescription.hpp"
#include "platform/Scene.hpp"

namespace furrow {

GameObject& DroppedItem::Make(Scene& scene, const GameObject& item, Vector3 at) {
    GameObject& created = scene.Instantiate(item, at);
    created.SetActive(true);
    // A template count of 5 is kept, while 0 or less becomes 1; a copy without a record is
    // returned as it is.
    if (auto* record = created.GetComponent<InventoryItemDescription>(); record && record->itemCount < 1)
        record->itemCount = 1;
    return created;
}

}  // namespace furrow
