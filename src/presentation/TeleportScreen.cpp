/*
 * Carries out a teleport in three calls: `StartFade`, `TeleportPlayer`, `EndFade`. Nothing here
 * times them; they are registered as operations so that they can be called by name. The only
 * record of a teleport under way is whether the first child is active, and `IsFading` reads just
 * that.
 */
#include "presentation/TeleportScreen.hpp"

#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

void TeleportScreen::Fields(FieldVisitor& v) {
    v("telepos", telepos);
    v("anim", anim);
    v("fadeScreen", fadeScreen);
    v("locationText", locationText);
}

void TeleportScreen::Operations(OperationList& ops) {
    ops("StartFade", this, &TeleportScreen::StartFade);
    ops("TeleportPlayer", this, &TeleportScreen::TeleportPlayer);
    ops("EndFade", this, &TeleportScreen::EndFade);
}

// Without children this gives null: `IsFading` then stays false, and the fades skip the screen.
GameObject* TeleportScreen::FadeScreenObject() const {
    const auto& children = gameObject().children();
    return children.empty() ? nullptr : children.front();
}

bool TeleportScreen::IsFading() const {
    const GameObject* screen = FadeScreenObject();
    return screen && screen->activeSelf();
}

void TeleportScreen::StartFade(const std::string& x) {
    if (locationText) locationText->text = x;
    if (GameObject* screen = FadeScreenObject()) screen->SetActive(true);
    if (anim) anim->SetBool("Fade", true);
}

void TeleportScreen::TeleportPlayer() {
    GameObject* character = GetScene().FindWithTag("Player");
    // Without a destination the character keeps both its place and its walk.
    if (!character || !telepos) return;
    character->SetPosition(telepos->Position());
    // The walk of the place left behind ends here; kept, it would lead the character back toward
    // the old place's target after arriving.
    if (auto* player = character->GetComponent<PlayerScript>()) {
        player->wayPoints.reset();
        // Hides the object that marked the end of the dropped walk.
        if (player->endPosObject) player->endPosObject->SetActive(false);
    }
}

void TeleportScreen::EndFade() {
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        if (auto* lms = manager->GetComponent<LevelManagerScript>()) lms->isPaused = false;
    // Undoes what `StartFade` set, so that the next teleport switches "Fade" from false to true
    // again.
    if (anim) anim->SetBool("Fade", false);
    if (GameObject* screen = FadeScreenObject()) screen->SetActive(false);
}

}  // namespace furrow
