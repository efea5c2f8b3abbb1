#pragma once
// The samples of one clip made without holding up a frame (a music track takes half a second and
// more). The length is known before the work starts. On a thread the work runs on one of its own,
// started when the samples are first asked for (a headless run, which never asks, renders no music).
// In slices (a browser page, which has no threads) it is done a slice at a time by whoever calls
// Advance, a few milliseconds a frame (ClipRenderSlicer). The samples are written once and only read
// after Finished() says so. Destroying the render cancels unfinished work and waits for it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ClipWork.hpp"

namespace furrow {

class ClipRender {
public:
    // Samples of work a slice: well under a millisecond however costly a sample is to make.
    static constexpr size_t kSlice = 2048;
    enum class Run { OnAThread, InSlices };
#ifdef FURROW_NO_THREADS
    static constexpr Run kHere = Run::InSlices;  // a build without threads runs every render in slices
#else
    static constexpr Run kHere = Run::OnAThread;
#endif

    // `work` makes the samples; `frames` is the length its result will be given.
    ClipRender(size_t frames, std::unique_ptr<ClipWork> work, Run run = kHere);
    ~ClipRender();
    ClipRender(const ClipRender&) = delete;
    ClipRender& operator=(const ClipRender&) = delete;

    size_t Frames() const {
        return frames_;
    }
    bool Finished() const {
        return finished_.load(std::memory_order_acquire);
    }
    // The finished samples (exactly Frames() of them); empty while the work runs. The first call
    // marks the render as wanted and, with threads, starts the work.
    const std::vector<int16_t>& Samples() const;
    // When the samples were first asked for, counted over every render (later asks are larger);
    // 0 while nobody has asked.
    uint64_t WantedAs() const {
        return wantedAs_.load(std::memory_order_relaxed);
    }
    // Does one slice of the work on the calling thread; false once the samples are there.
    bool Advance();
    // Blocks until the samples are there: for tools and tests, never for a frame.
    void Wait();

private:
    void Start() const;
    bool Step() const;

    size_t frames_;
    Run run_;
    std::atomic<bool> cancelled_{false};
    // Asking for the samples is a look at the clip, so the work may start, and fill them, from const.
    mutable std::mutex working_;  // one slice at a time, whichever thread does it
    mutable std::unique_ptr<ClipWork> work_;
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> finished_{false};
    mutable std::atomic<uint64_t> wantedAs_{0};
    mutable std::once_flag started_;
    mutable std::thread thread_;
};

}  // namespace furrow
