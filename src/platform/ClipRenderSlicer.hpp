#pragma once
// Makes the samples of clips still to be rendered, a slice at a time within a budget of time a call:
// where there are no threads the page calls it every frame from the first one on, so tracks get made
// before they are asked for (the menu's minutes) and no frame waits for one. The track asked for last
// goes first (the one playing now, silent until it is there), then the others asked for, then the rest
// in the order of their names.
#include <chrono>

#include "platform/Assets.hpp"

namespace furrow {

class ClipRenderSlicer {
public:
    // Works on the unfinished renders of `sounds` for about `budget` (one slice at least when there is
    // work); false once every one is finished.
    static bool Work(const AssetTable<AudioClip>& sounds, std::chrono::microseconds budget);

private:
    // The render to work on next, or null when all are finished.
    static ClipRender* Next(const AssetTable<AudioClip>& sounds);
};

}  // namespace furrow
