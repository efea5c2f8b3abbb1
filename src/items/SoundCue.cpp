/*
 * Sends the effect's index as text in a message to the tagged object.
 */
#include "items/SoundCue.hpp"

#include <string>

namespace furrow {

void SoundCue::Play(const Scene& scene, int index) {
    if (GameObject* sfx = scene.FindWithTag("SFXManager")) sfx->SendMessage("PlaySFX", std::to_string(index));
}

}  // namespace furrow
