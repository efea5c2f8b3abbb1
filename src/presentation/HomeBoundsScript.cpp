/*
 * Keeps the player's house flag in step with the trigger, and leaves objects with other tags
 * alone.
 */
#include "presentation/HomeBoundsScript.hpp"

#include "platform/GameObject.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

void SetInHouse(GameObject& other, bool inHouse) {
    if (other.tag != "Player") return;
    if (auto* player = other.GetComponent<PlayerScript>()) player->playerIsInHouse = inHouse;
}

}  // namespace

void HomeBoundsScript::OnTriggerStay2D(GameObject& other) {
    // No entry event is needed, as staying inside sets the flag.
    SetInHouse(other, true);
}

void HomeBoundsScript::OnTriggerExit2D(GameObject& other) {
    SetInHouse(other, false);
}

}  // namespace furrow
