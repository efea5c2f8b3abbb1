#pragma once
// The gold counters of the trade panels: the shop and the bag table count the shown gold down to the
// new total, the selling crate counts it up. The sums are worked out in 64 bits and kept within the
// 32-bit range the save holds, so a big sale or a long game never wraps the gold round to negative,
// and a count ends once its progress reaches 1 whatever the shown value, since large totals may never
// land on the end value exactly.
#include <cstdint>

namespace furrow {

class GoldCount {
public:
    // `gold` changed by `change`, kept within the 32-bit range.
    static int Add(int gold, int64_t change);
    // `lerp` moved on by one frame of a count lasting `duration` seconds; a count without a length
    // is over at once.
    static float Advance(float lerp, float deltaTime, float duration);
    // The gold shown at progress `lerp`: start + (end - start) x lerp clamped to 0..1, truncated.
    static int Shown(int start, int end, float lerp);
    // Whether a count from `start` to `end` that shows `shown` at progress `lerp` is over.
    static bool IsOver(int start, int end, int shown, float lerp);
};

}  // namespace furrow
