#include "toolbox/BucketQueue.hpp"

#include <algorithm>
#include <bit>

namespace furrow::Toolbox {

namespace {

constexpr float kScale = 1.0f / BucketQueue::kBucketWidth;

// Never negative priorities: their bits sort like the values (+ 0 turns a -0 into +0).
uint64_t KeyOf(float priority, uint32_t number) {
    return uint64_t(std::bit_cast<uint32_t>(priority + 0.0f)) << 32 | number;
}

// Picks the smallest of the children from `first` on without branches: which one it is, is close to a
// coin toss, and a mispredicted branch costs more than the comparisons.
template <class Entry>
size_t SmallestChild(const Entry* h, size_t first, size_t n) {
    if (first + 4 <= n) {
        const size_t a = h[first + 1].key < h[first].key ? first + 1 : first;
        const size_t b = h[first + 3].key < h[first + 2].key ? first + 3 : first + 2;
        return h[b].key < h[a].key ? b : a;
    }
    size_t best = first;
    for (size_t c = first + 1; c < n; ++c) best = h[c].key < h[best].key ? c : best;
    return best;
}

}  // namespace

void BucketQueue::Clear(float lowest) {
    heap_.clear();
    for (uint32_t b = active_; b <= highest_ && b < buckets_.size(); ++b) buckets_[b].clear();
    const float scaled = lowest * kScale;
    base_ = scaled > 0 && scaled < float(UINT32_MAX / 2) ? uint32_t(scaled) : 0;
    active_ = highest_ = 0;
    queued_ = 0;
    nextNumber_ = 0;
}

// Non-decreasing in the priority: scaling, truncation and the clamps all are.
uint32_t BucketQueue::BucketOf(float priority) const {
    const float scaled = priority * kScale;
    if (!(scaled < float(UINT32_MAX / 2))) return kMaxBuckets - 1;
    const uint32_t raw = uint32_t(scaled);
    return raw <= base_ ? 0 : std::min(raw - base_, kMaxBuckets - 1);
}

bool BucketQueue::Push(float priority, uint64_t payload) {
    if (nextNumber_ > UINT32_MAX) return false;
    const Entry e{KeyOf(priority, uint32_t(nextNumber_++)), payload};
    const uint32_t bucket = BucketOf(priority);
    if (bucket <= active_) {
        HeapPush(e);
        return true;
    }
    if (bucket >= buckets_.size()) buckets_.resize(std::max<size_t>(bucket + 1, buckets_.size() * 2));
    buckets_[bucket].push_back(e);
    highest_ = std::max(highest_, bucket);
    ++queued_;
    return true;
}

uint64_t BucketQueue::Pop() {
    if (heap_.empty()) {
        uint32_t b = active_ + 1;
        while (buckets_[b].empty()) ++b;
        Activate(b);
    }
    const uint64_t payload = heap_.front().payload;
    const Entry moving = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) SiftDown(0, moving);
    return payload;
}

// The bucket's entries become the heap: heapified in place, bottom up.
void BucketQueue::Activate(uint32_t bucket) {
    active_ = bucket;
    heap_.swap(buckets_[bucket]);
    queued_ -= heap_.size();
    if (heap_.size() > 1)
        for (size_t i = (heap_.size() - 2) / 4 + 1; i-- > 0;) SiftDown(i, heap_[i]);
}

void BucketQueue::HeapPush(Entry e) {
    size_t hole = heap_.size();
    heap_.push_back(e);
    while (hole > 0) {
        const size_t parent = (hole - 1) / 4;
        if (heap_[parent].key <= e.key) break;
        heap_[hole] = heap_[parent];
        hole = parent;
    }
    heap_[hole] = e;
}

void BucketQueue::SiftDown(size_t hole, Entry moving) {
    const size_t n = heap_.size();
    for (;;) {
        const size_t first = 4 * hole + 1;
        if (first >= n) break;
        const size_t best = SmallestChild(heap_.data(), first, n);
        if (moving.key <= heap_[best].key) break;
        heap_[hole] = heap_[best];
        hole = best;
    }
    heap_[hole] = moving;
}

}  // namespace furrow::Toolbox
