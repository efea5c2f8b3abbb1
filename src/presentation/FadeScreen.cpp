/*
 * Passes two events of the fade animation on to the teleport screen, and ignores them while
 * tScreen is unset.
 */
#include "presentation/FadeScreen.hpp"

#include "platform/GameObject.hpp"
#include "presentation/TeleportScreen.hpp"

namespace furrow {

void FadeScreen::Fields(FieldVisitor& v) {
    v("tScreen", tScreen);
}

void FadeScreen::Operations(OperationList& ops) {
    // The animation finds these operations by string, so a renamed one must change there too.
    ops("CallingTeleportPlayer", this, &FadeScreen::CallingTeleportPlayer);
    ops("CallingEndFunction", this, &FadeScreen::CallingEndFunction);
}

void FadeScreen::Awake() {
    gameObject().SetActive(false);
}

void FadeScreen::CallingTeleportPlayer() {
    if (tScreen) tScreen->TeleportPlayer();
}

void FadeScreen::CallingEndFunction() {
    if (tScreen) tScreen->EndFade();
}

}  // namespace furrow
