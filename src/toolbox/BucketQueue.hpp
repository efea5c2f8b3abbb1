#pragma once
// A frontier for non-negative float priorities that gives out entries in exactly the order of
// PriorityQueue: the lowest priority first, the earliest queued among equals (the queue numbers its
// entries to break ties).
//
// Entries are sorted by priority into buckets of fixed width; only the lowest bucket in use, the active
// one, is kept as a heap. Because the bucket of a priority never decreases as the priority grows, every
// entry in the active heap comes before every entry in a later bucket, so the heap's front is the front
// of the whole queue. A search whose priorities climb slowly (A* with a consistent estimate) pushes most
// entries into later buckets at the cost of an append, and pops from a heap small enough to stay in the
// processor's nearest cache. An entry below the active bucket (float rounding) joins the active heap.
// Each entry carries a 64-bit payload for the caller (the cell, for the search).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace furrow::Toolbox {

class BucketQueue {
public:
    // Empties the queue; `lowest` is about the lowest priority expected (only a matter of speed).
    void Clear(float lowest);
    bool Empty() const { return heap_.empty() && queued_ == 0; }
    // False, queuing nothing, once 2^32 entries were queued since Clear: the numbers ran out.
    bool Push(float priority, uint64_t payload);
    // The payload of the first entry in queue order. The queue must not be empty.
    uint64_t Pop();

    static constexpr float kBucketWidth = 0.5f;

private:
    static constexpr uint32_t kMaxBuckets = 1u << 16;

    uint32_t BucketOf(float priority) const;
    struct Entry {
        uint64_t key;  // priority bits << 32 | number
        uint64_t payload;
    };

    void HeapPush(Entry e);
    void SiftDown(size_t hole, Entry moving);
    void Activate(uint32_t bucket);

    std::vector<Entry> heap_;                  // the active bucket: 4-ary min-heap on the key
    std::vector<std::vector<Entry>> buckets_;  // later buckets, unsorted
    uint32_t base_ = 0;                        // the scaled priority of bucket 0
    uint32_t active_ = 0;                      // every bucket below it is empty
    uint32_t highest_ = 0;                     // no bucket above it holds entries
    size_t queued_ = 0;                        // entries waiting in later buckets
    uint64_t nextNumber_ = 0;                  // the next entry's number
};

}  // namespace furrow::Toolbox
