#pragma once
// A frontier for non-negative float priorities that gives out entries in exactly the order of
// PriorityQueue: the lowest priority first, the earliest queued among equals. Entries carry a number
// given by the caller, which must rise with every push (it breaks the ties).
//
// Entries are sorted by priority into buckets of fixed width; only the lowest bucket in use, the active
// one, is kept as a heap. Because the bucket of a priority never decreases as the priority grows, every
// entry in the active heap comes before every entry in a later bucket, so the heap's front is the front
// of the whole queue. A search whose priorities climb slowly (A* with a consistent estimate) pushes most
// entries into later buckets at the cost of an append, and pops from a heap small enough to stay in the
// processor's nearest cache. An entry below the active bucket (float rounding) joins the active heap.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace furrow::Toolbox {

class BucketQueue {
public:
    // Empties the queue; `lowest` is about the lowest priority expected (only a matter of speed).
    void Clear(float lowest);
    bool Empty() const { return heap_.empty() && queued_ == 0; }
    void Push(float priority, uint32_t number);
    // The number of the first entry in queue order. The queue must not be empty.
    uint32_t Pop();

    static constexpr float kBucketWidth = 0.5f;

private:
    static constexpr uint32_t kMaxBuckets = 1u << 16;

    uint32_t BucketOf(float priority) const;
    void HeapPush(uint64_t key);
    void SiftDown(size_t hole, uint64_t moving);
    void Activate(uint32_t bucket);

    std::vector<uint64_t> heap_;  // the active bucket: 4-ary min-heap of (priority bits << 32 | number)
    std::vector<std::vector<uint64_t>> buckets_;  // later buckets, unsorted
    uint32_t base_ = 0;                           // the scaled priority of bucket 0
    uint32_t active_ = 0;                         // every bucket below it is empty
    uint32_t highest_ = 0;                        // no bucket above it holds entries
    size_t queued_ = 0;                           // entries waiting in later buckets
};

}  // namespace furrow::Toolbox
