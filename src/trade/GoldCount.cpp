#include "trade/GoldCount.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace furrow {

int GoldCount::Add(int gold, int64_t change) {
    constexpr int64_t kLowest = std::numeric_limits<int>::min();
    constexpr int64_t kHighest = std::numeric_limits<int>::max();
    // Both operands fit in 33 bits at most where it matters; a change beyond that saturates first.
    const int64_t sum = change > kHighest - kLowest   ? kHighest
                        : change < kLowest - kHighest ? kLowest
                                                      : int64_t(gold) + change;
    return int(std::clamp(sum, kLowest, kHighest));
}

float GoldCount::Advance(float lerp, float deltaTime, float duration) {
    return duration > 0 ? lerp + deltaTime / duration : 1.0f;
}

int GoldCount::Shown(int start, int end, float lerp) {
    const double t = std::clamp(double(lerp), 0.0, 1.0);
    // In doubles every 32-bit total is exact, so the last step shows the end value itself.
    return int(std::trunc(double(start) + (double(end) - double(start)) * t));
}

bool GoldCount::IsOver(int start, int end, int shown, float lerp) {
    if (lerp >= 1) return true;
    return end >= start ? shown >= end : shown <= end;
}

}  // namespace furrow
