#pragma once
// The handshake between the player's tool action and the object that reacts to it (trees, rocks,
// torches, storage boxes, crafting equipment):
//   1. the player arms the object with the equipped tool's name, if the object accepts that tool,
//      and plays the tool animation;
//   2. at the strike of the animation the player sets `shouldInteract`;
//   3. on its next tick the object takes the pending hit, which clears it, and reacts.
// An object clears `canIntereact` while it must not be used (a falling tree, a box that holds items).
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.hpp"

namespace furrow {

class InteractScript : public ComponentOf<InteractScript> {
public:
    static constexpr std::string_view kClassName = "InteractScript";
    bool shouldInteract = false;  // a strike waits for the object's reaction
    bool canIntereact = true;
    std::string equippedItemName;                    // the tool of the pending action
    std::vector<std::string> interactableItemsList;  // the tools that work on this object

    void Fields(FieldVisitor& v) override;

    // Whether a tool action with `itemName` may start: the object is usable, no strike is pending
    // and the tool is one of those that work on it.
    bool Accepts(const std::string& itemName) const;
    // Step 1: records the tool when the object accepts it; false (and nothing changes) otherwise.
    bool Arm(const std::string& itemName);
    // Step 2, the strike of the tool animation.
    void Strike() { shouldInteract = true; }
    // Step 3, on the object's tick: the tool of a pending strike, with the strike cleared, or
    // nothing while no strike is pending or the object is not usable.
    std::optional<std::string> TakeHit();
};

}  // namespace furrow
