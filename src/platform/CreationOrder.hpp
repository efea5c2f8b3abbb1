#pragma once
// Where a component stands in its scene's creation order: its object's place, then its own place on the
// object. Queries list what they find in this order, so indexed lookups answer as a walk would.
#include <cstdint>

namespace furrow {

struct CreationOrder {
    uint64_t object = 0;
    uint32_t component = 0;
    friend bool operator==(const CreationOrder&, const CreationOrder&) = default;
    friend bool operator<(const CreationOrder& a, const CreationOrder& b) {
        return a.object != b.object ? a.object < b.object : a.component < b.component;
    }
};

}  // namespace furrow
