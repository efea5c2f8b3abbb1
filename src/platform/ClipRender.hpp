#pragma once
// The samples of one clip made on a thread of their own, so a long sound (a music track) never holds
// up a frame. The length is known before the work starts, and the work starts only when the samples
// are first asked for (a headless run, which never asks, renders no music). The samples are written
// once by the worker and only read after Finished() says so. Destroying the render cancels unfinished
// work and waits for it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace furrow {

class ClipRender {
public:
    // Makes the samples; it should return soon once `cancelled` turns true.
    using Work = std::function<std::vector<int16_t>(const std::atomic<bool>& cancelled)>;

    // `work` makes the samples when first asked for; `frames` is the length its result will be given.
    ClipRender(size_t frames, Work work);
    ~ClipRender();
    ClipRender(const ClipRender&) = delete;
    ClipRender& operator=(const ClipRender&) = delete;

    size_t Frames() const { return frames_; }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // The finished samples (exactly Frames() of them); empty while the work runs. The first call
    // starts the work.
    const std::vector<int16_t>& Samples() const;
    // Blocks until the samples are there: for tools and tests, never for a frame.
    void Wait();

private:
    void Start() const;
    // Runs the work and keeps its samples.
    void Make() const;

    size_t frames_;
    Work work_;
    std::atomic<bool> cancelled_{false};
    // Asking for the samples is a look at the clip, so the work may start, and fill them, from const.
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> finished_{false};
    mutable std::once_flag started_;
    mutable std::thread thread_;
};

}  // namespace furrow
