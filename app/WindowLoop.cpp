// The runner's loop in a window: real time drives a fixed 60 Hz simulation, so scripts replay
// exactly as they do headless. The loop draws once per step and sleeps until the next one is due,
// so an idle game costs a few percent of a core, not all of it.
#include <chrono>
#include <cstdio>
#include <thread>

#include "Runner.hpp"
#include "frontend/Window.hpp"

namespace furrow {

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kMaxCatchUp = 4;  // after a stall the game slows down rather than jumping ahead
}  // namespace

int Runner::RunInWindow() {
    std::string error;
    WindowOptions windowOptions;
    windowOptions.headless = options_.headless;
    windowOptions.touch = options_.touch;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    std::unique_ptr<Window> window = Window::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "furrow: %s\n", error.c_str());
        return kCannotStart;
    }
    engine_->SetAudio(&window->Audio());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0;
    const bool limited = options_.frames >= 0;
    while (!Stopped()) {
        if (limited && long(engine_->time.frameCount) >= options_.frames) break;
        if (options_.headless) {
            Step();  // off-screen, only the frame that is saved gets drawn
            continue;
        }
        if (!window->PollEvents(*engine_)) break;
        const auto now = Clock::now();
        owed = std::min(owed + std::chrono::duration<double>(now - last).count(), kStep * kMaxCatchUp);
        last = now;
        bool stepped = false;
        for (; owed >= kStep; owed -= kStep) {
            Step();
            stepped = true;
            if (Stopped() || (limited && long(engine_->time.frameCount) >= options_.frames)) break;
        }
        // A frame shows a new step; with vsync the present waits for the display's refresh.
        if (stepped) window->Draw(*engine_);
        // Rest until the next step is due rather than spin (without vsync, or on a display faster
        // than 60 Hz, nothing else would stop the loop).
        std::this_thread::sleep_until(
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep - owed)));
    }
    if (options_.headless) window->Draw(*engine_);
    engine_->SetAudio(nullptr);
    if (!options_.screenshotFile.empty() && !window->SaveScreenshot(options_.screenshotFile, error)) {
        std::fprintf(stderr, "furrow: %s\n", error.c_str());
        return kCannotStart;
    }
    return kOk;
}

}  // namespace furrow
