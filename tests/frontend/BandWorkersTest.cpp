// The threads that draw a frame's bands: every band once, and the caller back only when all are done.
#include "frontend/BandWorkers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <new>
#include <thread>
#include <vector>

namespace furrow {
namespace {

using namespace std::chrono_literals;

TEST(BandWorkersTest, EveryBandIsDrawnOnceWhateverTheThreadsAndBands) {
    for (int threads : {1, 2, 4})
        for (int bands : {0, 1, 3, 4, 9}) {
            BandWorkers workers(threads);
            std::vector<std::atomic<int>> drawn(static_cast<size_t>(bands));
            for (int frame = 0; frame < 3; ++frame)
                workers.Run(bands, [&](int band, int thread) {
                    EXPECT_LT(thread, workers.threads());
                    ++drawn[size_t(band)];
                });
            for (const std::atomic<int>& times : drawn)
                EXPECT_EQ(times.load(), 3) << threads << " threads, " << bands << " bands";
        }
}

// A band that fails on the caller's thread (memory ran out) is the caller's to hear of, only once the
// helpers are done with the frame's other bands: the job and what it draws into go away with it.
TEST(BandWorkersTest, AFailedBandReachesTheCallerOnlyOnceEveryHelperIsDone) {
    std::atomic<bool> returned{false};
    std::atomic<int> endedAfterReturn{0};
    const std::function<void(int, int)> job = [&](int /*band*/, int thread) {
        if (thread == 0) throw std::bad_alloc();
        std::this_thread::sleep_for(5ms);
        if (returned) ++endedAfterReturn;
    };
    BandWorkers workers(4);
    EXPECT_THROW(workers.Run(8, job), std::bad_alloc);
    returned = true;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(endedAfterReturn.load(), 0);
}

TEST(BandWorkersTest, AFailedBandOnAHelperReachesTheCallerAndTheNextFrameDrawsAsEver) {
    std::atomic<bool> helperFailed{false};
    const std::function<void(int, int)> failing = [&](int /*band*/, int thread) {
        if (thread != 0) {
            helperFailed = true;
            throw std::bad_alloc();
        }
        // The caller's band lasts until a helper has failed, so one surely does.
        for (int waited = 0; !helperFailed && waited < 2000; ++waited) std::this_thread::sleep_for(1ms);
    };
    BandWorkers workers(4);
    EXPECT_THROW(workers.Run(8, failing), std::bad_alloc);
    std::atomic<int> drawn{0};
    workers.Run(8, [&](int /*band*/, int /*thread*/) { ++drawn; });
    EXPECT_EQ(drawn.load(), 8);
}

}  // namespace
}  // namespace furrow
