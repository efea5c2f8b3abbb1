/*
 * Keeps the player's farm flag in step with the trigger, ignoring other objects that touch it.
 */
#include "presentation/FarmBoundsScript.hpp"

#include "platform/GameObject.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

void SetOnFarm(GameObject& other, bool onFarm) {
    if (other.tag != "Player") return;
    if (auto* player = other.GetComponent<PlayerScript>()) player->playerIsOnFarm = onFarm;
}

}  // namespace

void FarmBoundsScript::OnTriggerStay2D(GameObject& other) {
    // Repeating this while inside restores the flag if something else cleared it.
    SetOnFarm(other, true);
}

void FarmBoundsScript::OnTriggerExit2D(GameObject& other) {
    SetOnFarm(other, false);
}

}  // namespace furrow
