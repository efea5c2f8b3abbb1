#pragma once
// One record of a priority queue: an item and the priority it was queued with.

namespace furrow::Toolbox {

template <class T>
struct Tuple {
    T item{};
    float priority = 0;
};

}  // namespace furrow::Toolbox
