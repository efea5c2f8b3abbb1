/*
 * Works out a clip's playing time and its fade value at a given moment.
 */
#include "platform/AnimationClip.hpp"

#include <algorithm>

namespace furrow {

float AnimationClip::Length() const {
    // Four frames of 0.125 s last 0.5 s; a last alpha key at 2 s stretches the clip to 2 s.
    const float frameLength = frameTime * float(frames.size());
    return alpha.empty() ? frameLength : std::max(frameLength, alpha.back().time);
}

float AnimationClip::AlphaAt(float time) const {
    if (alpha.empty()) return 1;
    if (time <= alpha.front().time) return alpha.front().alpha;
    for (size_t i = 1; i < alpha.size(); ++i) {
        const AlphaKey& a = alpha[i - 1];
        const AlphaKey& b = alpha[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // Between keys (0 s, 1) and (2 s, 0), a time of 0.5 gives 1 - 0.5 / 2 = 0.75.
        return span > 0 ? a.alpha + (b.alpha - a.alpha) * (time - a.time) / span : b.alpha;
    }
    return alpha.back().alpha;
}

}  // namespace furrow
