#pragma once
// Asks the sound-effect player (the object tagged "SFXManager") for an effect by its index. Without
// one in the scene nothing sounds: a test scene or a scene being built plays silently.
#include "platform/Scene.hpp"

namespace furrow {

class SoundCue {
public:
    static constexpr int kPickUp = 2;
    static constexpr int kCloseMenu = 15;
    static constexpr int kMenuClick = 16;
    static constexpr int kAlert = 19;

    static void Play(const Scene& scene, int index);
};

}  // namespace furrow
