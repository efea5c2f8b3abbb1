/*
 * Turns the player's contact with the point into a request to the teleport screen, which does the
 * actual move later.
 */
#include "presentation/TeleportPoint.hpp"

#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "presentation/TeleportScreen.hpp"

namespace furrow {

void TeleportPoint::Fields(FieldVisitor& v) {
    v("teleportScreen", teleportScreen);
    v("destination", destination);
    v("placeName", placeName);
}

void TeleportPoint::OnTriggerEnter2D(GameObject& other) {
    // A contact during a running fade must not swap the destination under it.
    if (other.tag != "Player" || !teleportScreen || !destination || teleportScreen->IsFading()) return;
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        if (auto* lms = manager->GetComponent<LevelManagerScript>()) lms->isPaused = true;
    // Set before the fade starts, as `TeleportPlayer` reads it midway.
    teleportScreen->telepos = destination;
    teleportScreen->StartFade(placeName);
}

}  // namespace furrow
