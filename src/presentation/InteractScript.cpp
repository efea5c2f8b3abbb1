/*
 * Carries one tool hit at a time from the player to the object, using shouldInteract as the
 * pending mark.
 */
#include "presentation/InteractScript.hpp"

#include <algorithm>

namespace furrow {

void InteractScript::Fields(FieldVisitor& v) {
    v("shouldInteract", shouldInteract);
    v("canIntereact", canIntereact);
    v("equippedItemName", equippedItemName);
    v("interactableItemsList", interactableItemsList);
}

bool InteractScript::Accepts(const std::string& itemName) const {
    if (!canIntereact || shouldInteract) return false;
    return std::find(interactableItemsList.begin(), interactableItemsList.end(), itemName) !=
           interactableItemsList.end();
}

bool InteractScript::Arm(const std::string& itemName) {
    if (!Accepts(itemName)) return false;
    equippedItemName = itemName;
    return true;
}

std::optional<std::string> InteractScript::TakeHit() {
    // A strike on an object that is not usable stays pending, and is handed out once canIntereact
    // is set again.
    if (!canIntereact || !shouldInteract) return std::nullopt;
    shouldInteract = false;
    std::optional<std::string> tool = std::move(equippedItemName);
    // A moved-from string has unspecified content, so it is emptied explicitly.
    equippedItemName.clear();
    return tool;
}

}  // namespace furrow
