// The runner's loop in a browser page: the display's refresh drives a fixed 60 Hz simulation, as in
// the window, so scripts replay exactly as they do headless. The page calls one frame at a time and
// the loop keeps its state between calls; the end of the game is the end of the loop.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Runner.hpp"
#include "platform/Camera.hpp"
#include "platform/ClipRenderSlicer.hpp"
#include "platform/FieldAssignment.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/StateDump.hpp"
#include "platform/UISystem.hpp"
#include "webfront/WebPage.hpp"

namespace furrow {

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kMaxCatchUp = 4;  // after a stall (a hidden tab) the game slows down rather than jumping ahead
// A page has no threads, so the music tracks are made a slice at a time at every refresh from the
// first on (the one playing first), in what the refresh has left of kRefreshWork after the game's own
// work: at most kMusicMost, and kMusicLeast however busy the game is, so its music still comes.
constexpr std::chrono::microseconds kRefreshWork{12000}, kMusicMost{6000}, kMusicLeast{1000};

// Where the object at `path` is on the screen, in pixels: a UI control's middle, or a world object
// through the main camera; null when there is no such object.
nlohmann::json ScreenPoint(Engine& engine, const std::string& path) {
    const Scene* scene = engine.activeScene();
    const GameObject* object = scene ? scene->Find(path) : nullptr;
    if (!object) return nullptr;
    if (object->GetComponent<RectTransform>()) {
        const Rect r = UISystem::ScreenRect(*object, engine.screen);
        return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    }
    const Camera* camera = Camera::main(*scene);
    if (!camera) return nullptr;
    const Vector2 p = camera->WorldToScreenPoint(object->Position());
    return {p.x, p.y};
}

// The page's questions (window.furrow.ask), for its tests: "dump", the state dump; "where PATH", see
// ScreenPoint; "set PATH:Component.field=VALUE", as the script's set, answering "" or the problem.
std::string Answer(Engine& engine, const std::string& question, const std::string& argument) {
    if (question == "dump") return StateDump::Text(engine);
    if (question == "where") return ScreenPoint(engine, argument).dump();
    if (question == "set") {
        FieldAssignment set;
        std::string error;
        if (FieldAssignment::Parse(argument, set, error) && engine.activeScene())
            set.Apply(*engine.activeScene(), engine.assets(), error);
        return nlohmann::json(error).dump();
    }
    return nlohmann::json("no such question: " + question).dump();
}
}  // namespace

int Runner::RunInWindow() {
    const std::string dir = options_.dataDir.empty() ? std::string("/save") : options_.dataDir;
    // The loop never returns here and leaves this call's stack in place, so the page and the runner
    // stay as long as the loop runs.
    WebPage page(options_.touch, dir);
    engine_->SetAudio(&page.Audio());
    page.SetAnswers([this](const std::string& question, const std::string& argument) {
        return Answer(*engine_, question, argument);
    });

    const bool limited = options_.frames >= 0;
    auto ended = [this, limited] {
        return Stopped() || (limited && long(engine_->time.frameCount) >= options_.frames);
    };
    double last = -1, owed = 0;
    page.Run([this, &page, ended, last, owed](double now) mutable {
        const auto begun = std::chrono::steady_clock::now();
        if (last < 0) last = now;
        page.PollEvents(*engine_);
        owed = std::min(owed + (now - last), kStep * kMaxCatchUp);
        last = now;
        bool stepped = false;
        for (; owed >= kStep && !ended(); owed -= kStep) {
            Step();
            page.AfterFrame();
            stepped = true;
        }
        if (stepped) page.Draw(*engine_);
        const auto spent =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);
        ClipRenderSlicer::Work(engine_->assets().sounds,
                               std::clamp(kRefreshWork - spent, kMusicLeast, kMusicMost));
        if (!ended()) return true;
        engine_->SetAudio(nullptr);
        Finish();
        return false;
    });
}

}  // namespace furrow
