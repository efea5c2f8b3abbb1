/*
 * Plays a numbered clip on the audio source of its own object, looked up at each call.
 */
#include "presentation/SFXManagerScript.hpp"

#include "platform/AudioSource.hpp"
#include "platform/GameObject.hpp"

namespace furrow {

void SFXManagerScript::Fields(FieldVisitor& v) {
    v("sfxClips", sfxClips);
}

void SFXManagerScript::Operations(OperationList& ops) {
    ops("PlaySFX", this, &SFXManagerScript::PlaySFX);
}

void SFXManagerScript::PlaySFX(int x) {
    auto* source = gameObject().GetComponent<AudioSource>();
    // With 3 clips, 0 to 2 play; -1 or 3 leaves the current sound running.
    if (!source || x < 0 || size_t(x) >= sfxClips.size()) return;
    source->clip = sfxClips[size_t(x)];
    source->Play();
}

}  // namespace furrow
