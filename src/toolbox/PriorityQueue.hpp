#pragma once
// The search frontier: the lowest priority comes out first, and among equal priorities the one queued
// earliest. That is exactly the order of scanning an insertion-ordered list for the first strictly
// smallest entry, kept here by a 4-ary heap on the key (priority, queue number) in O(log n) per
// operation. Priority and queue number are packed into one 64-bit key so a comparison is one compare.
#include <algorithm>
#include <bit>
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
        if (nextNumber_ > UINT32_MAX) Renumber();
        heap_.push_back({(uint64_t(OrderBits(priority)) << 32) | nextNumber_++, std::move(item)});
        SiftUp(heap_.size() - 1);
    }

    // The first item in queue order; the item type's default when the queue is empty.
    T Dequeue() {
        if (heap_.empty()) return T{};
        T item = std::move(heap_.front().item);
        Entry last = std::move(heap_.back());
        heap_.pop_back();
        if (!heap_.empty()) SiftDown(std::move(last));
        return item;
    }

    // Empties the queue and keeps its memory, so one queue can serve many searches.
    void Clear() {
        heap_.clear();
        nextNumber_ = 0;
    }

private:
    static constexpr size_t kArity = 4;

    struct Entry {
        uint64_t key;  // order bits of the priority, then the queue number
        T item;
    };

    // Unsigned bits that sort like the floats. -0 is made +0 first: a list scan with `<` sees them equal.
    static uint32_t OrderBits(float priority) {
        const uint32_t bits = std::bit_cast<uint32_t>(priority + 0.0f);
        return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    }

    // Queue numbers ran out (2^32 entries queued since the last Clear): number the waiting entries
    // afresh in their current order, which keeps every comparison's answer.
    void Renumber() {
        std::sort(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        nextNumber_ = 0;
        for (Entry& e : heap_) e.key = (e.key & ~uint64_t(UINT32_MAX)) | nextNumber_++;
        // A sorted array is already a heap.
    }

    void SiftUp(size_t hole) {
        Entry moving = std::move(heap_[hole]);
        while (hole > 0) {
            const size_t parent = (hole - 1) / kArity;
            if (heap_[parent].key <= moving.key) break;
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
            const size_t first = kArity * hole + 1;
            if (first >= n) break;
            const size_t last = std::min(first + kArity, n);
            size_t best = first;
            for (size_t c = first + 1; c < last; ++c)
                if (heap_[c].key < heap_[best].key) best = c;
            if (moving.key <= heap_[best].key) break;
            heap_[hole] = std::move(heap_[best]);
            hole = best;
        }
        heap_[hole] = std::move(moving);
    }

    std::vector<Entry> heap_;
    uint64_t nextNumber_ = 0;
};

}  // namespace furrow::Toolbox
