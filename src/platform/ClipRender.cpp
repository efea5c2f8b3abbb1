#include "platform/ClipRender.hpp"

namespace furrow {

namespace {
const std::vector<int16_t> kNoSamples;
}  // namespace

ClipRender::ClipRender(size_t frames, Work work) : frames_(frames), work_(std::move(work)) {}

void ClipRender::Make() const {
    std::vector<int16_t> samples = work_(cancelled_);
    samples.resize(frames_, 0);
    samples_ = std::move(samples);
    finished_.store(true, std::memory_order_release);
}

void ClipRender::Start() const {
    std::call_once(started_, [this] {
#ifdef FURROW_NO_THREADS
        // Without threads (a browser page has none without shared memory) the samples are made when
        // first asked for, holding up that one frame.
        Make();
#else
        // The worker writes only samples_ and finished_, and nothing reads samples_ before finished_.
        thread_ = std::thread([this] { Make(); });
#endif
    });
}

ClipRender::~ClipRender() {
    cancelled_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
}

const std::vector<int16_t>& ClipRender::Samples() const {
    Start();
    return Finished() ? samples_ : kNoSamples;
}

void ClipRender::Wait() {
    Start();
    if (thread_.joinable()) thread_.join();
}

}  // namespace furrow
