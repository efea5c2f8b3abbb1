#pragma once
// Threads the software renderer keeps to draw a frame in bands of rows at once: a band's rows depend
// on nothing another band writes, so the bands run side by side. Each thread (the caller's too) takes
// the next band nobody has taken until none is left, so a helper that wakes late finds its band drawn
// by a thread that was ready. The helpers sleep between frames and are woken when a frame's bands are
// handed out (Run); the caller waits for their last bands awake for a moment, then asleep. Without
// threads (a browser page without shared memory) there is one band, drawn by the caller.
#include <functional>
#include <memory>

namespace furrow {

class BandWorkers {
public:
    // `threads` threads (at least 1) with the caller's, so threads - 1 helpers.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return threads_; }
    // Runs job(band, thread) for bands 0 to bands - 1, `thread` being 0 (the caller's) to
    // threads() - 1, and returns when every band is done. A band that throws, on any thread, throws
    // from here once every other band is done.
    void Run(int bands, const std::function<void(int band, int thread)>& job);

    // The cores this process may use, at most kMostThreads: more would mostly wait for memory.
    static int DefaultThreads();
    static constexpr int kMostThreads = 4;

private:
    struct Helpers;

    int threads_;
    std::unique_ptr<Helpers> helpers_;
};

}  // namespace furrow
