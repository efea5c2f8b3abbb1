#pragma once
// The search frontier: the lowest priority comes out first, and among equal priorities the one queued
// earliest. A binary heap keyed on (priority, queue order) gives exactly that order, the same as
// scanning an insertion-ordered list for the first strictly smallest entry, in O(log n) per operation.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "toolbox/Tuple.hpp"

namespace furrow::Toolbox {

template <class T>
class PriorityQueue {
public:
    int Count() const { return int(heap_.size()); }

    void Enqueue(T item, float priority) {
        assert(!std::isnan(priority) && "a NaN priority has no place in the queue order");
        heap_.push_back({Tuple<T>{std::move(item), priority}, nextSequence_++});
        SiftUp(heap_.size() - 1);
    }

    // The first item in queue order; the item type's default when the queue is empty.
    T Dequeue() {
        if (heap_.empty()) return T{};
        T item = std::move(heap_.front().record.item);
        Entry last = std::move(heap_.back());
        heap_.pop_back();
        if (!heap_.empty()) SiftDown(std::move(last));
        return item;
    }

    // Empties the queue and keeps its memory, so one queue can serve many searches.
    void Clear() {
        heap_.clear();
        nextSequence_ = 0;
    }

private:
    struct Entry {
        Tuple<T> record;
        uint64_t sequence;
    };

    // -0 and +0 compare equal here, as they do in a list scan with `<`.
    static bool Before(const Entry& a, const Entry& b) {
        if (a.record.priority != b.record.priority) return a.record.priority < b.record.priority;
        return a.sequence < b.sequence;
    }

    void SiftUp(size_t hole) {
        Entry moving = std::move(heap_[hole]);
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (!Before(moving, heap_[parent])) break;
            heap_[hole] = std::move(heap_[parent]);
            hole = parent;
        }
        heap_[hole] = std::move(moving);
    }

    // Fills the emptied root with `moving`, pushing it down to its place.
    void SiftDown(Entry moving) {
        const size_t n = heap_.size();
        size_t hole = 0;
        for (;;) {
            size_t child = 2 * hole + 1;
            if (child >= n) break;
            if (child + 1 < n && Before(heap_[child + 1], heap_[child])) ++child;
            if (!Before(heap_[child], moving)) break;
            heap_[hole] = std::move(heap_[child]);
            hole = child;
        }
        heap_[hole] = std::move(moving);
    }

    std::vector<Entry> heap_;
    uint64_t nextSequence_ = 0;
};

}  // namespace furrow::Toolbox
