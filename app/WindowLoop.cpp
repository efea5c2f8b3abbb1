// The runner's loop in a window: real time drives a fixed 60 Hz simulation, so scripts replay
// exactly as they do headless.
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
        for (; owed >= kStep; owed -= kStep) {
            Step();
            if (Stopped() || (limited && long(engine_->time.frameCount) >= options_.frames)) break;
        }
        window->Draw(*engine_);
        // Without vsync the loop would spin; rest until the next step is due.
        if (owed < kStep) std::this_thread::sleep_for(std::chrono::duration<double>((kStep - owed) * 0.9));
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
