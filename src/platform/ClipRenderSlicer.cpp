/*
 * Picks one unfinished render and advances it until the budget is spent, picking again when one
 * finishes. No choice is kept between calls, so a newer ask takes over at the next call.
 */
#include "platform/ClipRenderSlicer.hpp"

namespace furrow {

ClipRender* ClipRenderSlicer::Next(const AssetTable<AudioClip>& sounds) {
    ClipRender* next = nullptr;
    for (const auto& [name, clip] : sounds.All()) {
        ClipRender* render = clip->render.get();
        if (!render || render->Finished()) continue;
        // Ties, such as unasked renders at 0, stay with the earlier name.
        if (!next || render->WantedAs() > next->WantedAs()) next = render;
    }
    return next;
}

bool ClipRenderSlicer::Work(const AssetTable<AudioClip>& sounds, std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    ClipRender* render = Next(sounds);
    while (render) {
        if (!render->Advance()) render = Next(sounds);
        if (std::chrono::steady_clock::now() >= end) break;
    }
    return render != nullptr;
}

}  // namespace furrow
