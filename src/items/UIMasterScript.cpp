/*
 * Switches a panel and its inventoryOpened flag together; the flag changes even when no panel is
 * set. Awake stores the tagged player's script, which EnableInventory uses to end the walk.
 * DisableInventory does not touch the player, so the old walk is not resumed.
 */
#include "items/UIMasterScript.hpp"

#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

void UIMasterScript::Fields(FieldVisitor& v) {
    v("inventoryObj", inventoryObj);
    v("inventoryOpened", inventoryOpened);
    v("pScript", pScript);
}

void UIMasterScript::Operations(OperationList& ops) {
    ops("EnableInventory", this, &UIMasterScript::EnableInventory);
    ops("DisableInventory", this, &UIMasterScript::DisableInventory);
}

void UIMasterScript::Awake() {
    if (GameObject* player = GetScene().FindWithTag("Player")) pScript = player->GetComponent<PlayerScript>();
}

void UIMasterScript::EnableInventory() {
    if (GameObject* panel = inventoryObj.Get()) panel->SetActive(true);
    inventoryOpened = true;
    if (PlayerScript* player = pScript.Get()) {
        // The route and its end marker go together, or the marker would still show a destination
        // nobody is walking to.
        player->wayPoints.reset();
        if (GameObject* marker = player->endPosObject.Get()) marker->SetActive(false);
    }
}

void UIMasterScript::DisableInventory() {
    if (GameObject* panel = inventoryObj.Get()) panel->SetActive(false);
    inventoryOpened = false;
}

}  // namespace furrow
