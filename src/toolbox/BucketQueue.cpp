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
size_t SmallestChild(const uint64_t* h, size_t first, size_t n) {
    if (first + 4 <= n) {
        const size_t a = h[first + 1] < h[first] ? first + 1 : first;
        const size_t b = h[first + 3] < h[first + 2] ? first + 3 : first + 2;
        return h[b] < h[a] ? b : a;
    }
    size_t best = first;
    for (size_t c = first + 1; c < n; ++c) best = h[c] < h[best] ? c : best;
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
}

// Non-decreasing in the priority: scaling, truncation and the clamps all are.
uint32_t BucketQueue::BucketOf(float priority) const {
    const float scaled = priority * kScale;
    if (!(scaled < float(UINT32_MAX / 2))) return kMaxBuckets - 1;
    const uint32_t raw = uint32_t(scaled);
    return raw <= base_ ? 0 : std::min(raw - base_, kMaxBuckets - 1);
}

void BucketQueue::Push(float priority, uint32_t number) {
    const uint64_t key = KeyOf(priority, number);
    const uint32_t bucket = BucketOf(priority);
    if (bucket <= active_) {
        HeapPush(key);
        return;
    }
    if (bucket >= buckets_.size()) buckets_.resize(std::max<size_t>(bucket + 1, buckets_.size() * 2));
    buckets_[bucket].push_back(key);
    highest_ = std::max(highest_, bucket);
    ++queued_;
}

uint32_t BucketQueue::Pop() {
    if (heap_.empty()) {
        uint32_t b = active_ + 1;
        while (buckets_[b].empty()) ++b;
        Activate(b);
    }
    const uint32_t number = uint32_t(heap_.front());
    const uint64_t moving = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) SiftDown(0, moving);
    return number;
}

// The bucket's entries become the heap: heapified in place, bottom up.
void BucketQueue::Activate(uint32_t bucket) {
    active_ = bucket;
    heap_.swap(buckets_[bucket]);
    queued_ -= heap_.size();
    if (heap_.size() > 1)
        for (size_t i = (heap_.size() - 2) / 4 + 1; i-- > 0;) SiftDown(i, heap_[i]);
}

void BucketQueue::HeapPush(uint64_t key) {
    size_t hole = heap_.size();
    heap_.push_back(key);
    while (hole > 0) {
        const size_t parent = (hole - 1) / 4;
        if (heap_[parent] <= key) break;
        heap_[hole] = heap_[parent];
        hole = parent;
    }
    heap_[hole] = key;
}

void BucketQueue::SiftDown(size_t hole, uint64_t moving) {
    const size_t n = heap_.size();
    for (;;) {
        const size_t first = 4 * hole + 1;
        if (first >= n) break;
        const size_t best = SmallestChild(heap_.data(), first, n);
        if (moving <= heap_[best]) break;
        heap_[hole] = heap_[best];
        hole = best;
    }
    heap_[hole] = moving;
}

}  // namespace furrow::Toolbox
