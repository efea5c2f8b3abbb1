#include "frontend/BandWorkers.hpp"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif
#ifndef FURROW_NO_THREADS
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#endif

namespace furrow {

#ifdef FURROW_NO_THREADS

struct BandWorkers::Helpers {};

BandWorkers::BandWorkers(int /*threads*/) : threads_(1) {}
BandWorkers::~BandWorkers() = default;

int BandWorkers::DefaultThreads() {
    return 1;
}

void BandWorkers::Run(int bands, const std::function<void(int band, int thread)>& job) {
    for (int band = 0; band < bands; ++band) job(band, 0);
}

#else

namespace {
// How long the caller waits awake for the helpers' last bands before it sleeps.
constexpr auto kAwake = std::chrono::milliseconds(1);
}  // namespace

// `jobs` counts the jobs handed out, each seen by every helper once; `next` is the job's next band
// not taken; `pending` counts the helpers still at the job. The job is written before `jobs` moves
// (release) and read after a helper sees it move (acquire).
struct BandWorkers::Helpers {
    std::atomic<uint32_t> jobs{0};
    std::atomic<int> next{0};
    std::atomic<int> pending{0};
    std::atomic<bool> stopping{false};
    const std::function<void(int, int)>* job = nullptr;
    int bands = 0;
    std::mutex failing;
    std::exception_ptr failure;
    std::vector<std::thread> threads;

    explicit Helpers(int count) {
        for (int thread = 1; thread < count; ++thread) threads.emplace_back([this, thread] { Help(thread); });
    }
    ~Helpers() {
        stopping.store(true);
        Hand();
        for (std::thread& t : threads) t.join();
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    // Wakes the helpers to a new job (or to stop).
    void Hand() {
        jobs.fetch_add(1, std::memory_order_release);
        jobs.notify_all();
    }

    // Takes bands until none is left. A band that throws (memory ran out) is kept for the caller, who
    // hears of it only once every band is done: until then the job and what it draws into must stay.
    void Take(int thread) {
        for (int band = next.fetch_add(1, std::memory_order_relaxed); band < bands;
             band = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                (*job)(band, thread);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    }

    // The job's first failure, if any, and none for the next job.
    std::exception_ptr TakeFailure() {
        const std::lock_guard<std::mutex> lock(failing);
        return std::exchange(failure, nullptr);
    }

    void Help(int thread) {
        for (uint32_t done = 0;;) {
            jobs.wait(done, std::memory_order_acquire);
            done = jobs.load(std::memory_order_acquire);
            if (stopping.load()) return;
            Take(thread);
            if (pending.fetch_sub(1, std::memory_order_acq_rel) == 1) pending.notify_one();
        }
    }
};

BandWorkers::BandWorkers(int threads) : threads_(std::max(threads, 1)) {
    if (threads_ > 1) helpers_ = std::make_unique<Helpers>(threads_);
}

BandWorkers::~BandWorkers() = default;

int BandWorkers::DefaultThreads() {
    int cores = int(std::thread::hardware_concurrency());
#ifdef __linux__
    // The cores this process may run on (a container or `taskset` may allow fewer than there are).
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
    return std::clamp(cores, 1, kMostThreads);
}

void BandWorkers::Run(int bands, const std::function<void(int band, int thread)>& job) {
    if (!helpers_) {
        for (int band = 0; band < bands; ++band) job(band, 0);
        return;
    }
    Helpers& h = *helpers_;
    h.job = &job;
    h.bands = bands;
    h.next.store(0, std::memory_order_relaxed);
    h.pending.store(threads_ - 1, std::memory_order_relaxed);
    h.Hand();
    h.Take(0);
    // The helpers' last bands end about when this thread's does: wait for them awake, then asleep.
    const auto until = std::chrono::steady_clock::now() + kAwake;
    int left = h.pending.load(std::memory_order_acquire);
    for (; left != 0 && std::chrono::steady_clock::now() < until;
         left = h.pending.load(std::memory_order_acquire))
        std::this_thread::yield();
    for (; left != 0; left = h.pending.load(std::memory_order_acquire))
        h.pending.wait(left, std::memory_order_acquire);
    h.job = nullptr;
    if (std::exception_ptr failed = h.TakeFailure()) std::rethrow_exception(failed);
}

#endif

}  // namespace furrow
