#pragma once
// What every inventory-like panel does with its slot views, written once: the sidebar and the large
// inventory use it, and so can the storage box and the selling crate on their own slot lists. The
// views keep no state of their own: each tick redraws every slot from the list it shows.
#include <optional>
#include <vector>

#include "items/ItemStacks.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class LevelManagerScript;
class PlayerScript;
class Scene;

class InventorySlots {
public:
    using Slots = std::vector<Ref<GameObject>>;

    // The player whose list the inventory views show, and the level whose pause they set.
    static PlayerScript* Player(const Scene& scene);
    static LevelManagerScript* Level(const Scene& scene);

    // PrepareInventorySlots: the first `maxInventorySize` children of the container, in child order.
    static Slots Prepare(const GameObject* container, int maxInventorySize);

    // Slot filling, SetInventory: the first `maxInventorySize` slots show the entries of `list`;
    // slots past its end are locked and their buttons take no taps.
    static void SetInventory(const Slots& slots, int maxInventorySize, const ItemStacks::List& list,
                             const Sprite* lockSprite, const Sprite* transparentSprite);
    // Selection marking, SetInventorySelector: within the list's length the equipped slot gets the
    // selector background and the others the plain one; slots past the list keep theirs.
    static void SetInventorySelector(const Slots& slots, const ItemStacks::List& list, int equipped,
                                     const Sprite* invSlotBG, const Sprite* invSlotSelector);

    // The position of `slot` among the slots; none for an object that is not one of them.
    static std::optional<int> IndexOf(const Slots& slots, const GameObject& slot);
    // True when `index` names an entry of the list (so 5000, nothing equipped, never does).
    static bool WithinList(const ItemStacks::List& list, int index);
    // Arranging: the stacks move to the front in ascending `order`, made as a stable sort by `order`
    // descending that is then reversed, so stacks of equal `order` swap their relative places. Stacks
    // are moved whole, never merged; the empty entries gather at the end.
    static void Arrange(ItemStacks::List& list);
};

}  // namespace furrow
