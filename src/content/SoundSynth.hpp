#pragma once
// The game's sounds, made by code: the numbered sound effects ("sfx/0" .. "sfx/20"), the weather and
// night ambience ("sfx/rain", "sfx/thunder", "sfx/crickets") and a short tune for each season
// ("music/Summer", "music/Monsoon", "music/Winter"). The same clips come out on every run.
#include <string>
#include <vector>

#include "platform/Assets.hpp"

namespace furrow {

class SoundSynth {
public:
    static constexpr int kEffectCount = 21;

    // Adds every clip to the sound table.
    static void AddClips(Assets& assets);
    // The names AddClips adds.
    static std::vector<std::string> ClipNames();
    // One clip by name; an empty clip for a name it does not make.
    static AudioClip Make(const std::string& name);
};

}  // namespace furrow
