/*
 * Turns a ClipWork into one finished sample buffer, on a worker thread or in slices done by
 * callers. Both ways go through Step, which holds the lock for a slice and publishes the result
 * through finished_.
 */
#include "platform/ClipRender.hpp"

namespace furrow {

namespace {
const std::vector<int16_t> kNoSamples;
std::atomic<uint64_t> asks{0};
}  // namespace

ClipRender::ClipRender(size_t frames, std::unique_ptr<ClipWork> work, Run run)
    : frames_(frames), run_(run), work_(std::move(work)) {}

bool ClipRender::Step() const {
    const std::lock_guard<std::mutex> lock(working_);
    // Checked under the lock because work_ is null once another caller has finished it.
    if (Finished()) return false;
    if (work_->Advance(kSlice)) return true;
    std::vector<int16_t> samples = work_->Take();
    work_.reset();  // its buffers are many times the samples' size
    samples.resize(frames_, 0);
    samples_ = std::move(samples);
    // Stored last: the release pairs with the acquire in Finished(), so whoever sees true also
    // sees the filled samples_.
    finished_.store(true, std::memory_order_release);
    return false;
}

bool ClipRender::Advance() {
    return Step();
}

void ClipRender::Start() const {
    std::call_once(started_, [this] {
        wantedAs_.store(++asks, std::memory_order_relaxed);
        if (run_ == Run::InSlices) return;
#ifndef FURROW_NO_THREADS
        // The worker writes only samples_ and finished_, and nothing reads samples_ before finished_.
        thread_ = std::thread([this] {
            while (!cancelled_.load(std::memory_order_relaxed) && Step()) {
            }
        });
#endif
    });
}

ClipRender::~ClipRender() {
    cancelled_.store(true, std::memory_order_relaxed);
    // The worker uses this object's members, so it must end before they are destroyed.
    if (thread_.joinable()) thread_.join();
}

const std::vector<int16_t>& ClipRender::Samples() const {
    Start();
    return Finished() ? samples_ : kNoSamples;
}

void ClipRender::Wait() {
    Start();
    if (thread_.joinable()) thread_.join();
    while (Advance()) {
    }
}

}  // namespace furrow
