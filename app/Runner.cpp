#include "Runner.hpp"

#include <cstdio>
#include <filesystem>

#include "content/GameContent.hpp"
#include "platform/DataDirectory.hpp"
#include "platform/Scene.hpp"
#include "platform/SqliteSettingsStore.hpp"
#include "platform/StateDump.hpp"

namespace furrow {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;

void Complain(const std::string& message) {
    std::fprintf(stderr, "furrow: %s\n", message.c_str());
}
}  // namespace

int Runner::Main(const std::vector<std::string>& args) {
    std::string error;
    if (!RunnerOptions::Parse(args, options_, error)) {
        Complain(error);
        std::fputs(RunnerOptions::Usage(), stderr);
        return kBadInput;
    }
    if (options_.help) {
        std::fputs(RunnerOptions::Usage(), stdout);
        return kOk;
    }
    if (const int status = SetUp(); status != kOk) return status;
    const int status = options_.headless && options_.screenshotFile.empty() ? RunHeadless() : RunInWindow();
    return status != kOk ? status : Finish();
}

int Runner::SetUp() {
    std::string error;
    Script script;
    if (!options_.scriptFile.empty() && !Script::Load(options_.scriptFile, script, error)) {
        Complain(error);
        return kBadInput;
    }
    script_ = std::make_unique<ScriptPlayer>(std::move(script));

    std::vector<std::string> problems;
    if (!GameContent::LoadAssets(assets_, problems)) {
        for (const std::string& p : problems) Complain(p);
        return kBadInput;
    }

    const std::string dir = options_.dataDir.empty() ? DataDirectory::Default() : options_.dataDir;
    settings_ = SqliteSettingsStore::Open(DataDirectory::SettingsFile(dir), error);
    if (!settings_) {
        Complain(error);
        Complain("the saved game was left as it is; no game was started");
        return kCannotStart;
    }

    engine_ = std::make_unique<Engine>(*settings_, assets_, options_.seed);
    engine_->input.touchSupported = options_.touch;
    engine_->input.deviceType = options_.touch ? DeviceType::Handheld : DeviceType::Desktop;
    GameContent::RegisterScenes(*engine_);
    const std::string first = options_.scene.empty() ? GameContent::FirstScene(*engine_) : options_.scene;
    if (!engine_->scenes.Has(first)) {
        Complain("there is no scene named \"" + first + "\"");
        return kBadInput;
    }
    engine_->LoadNow(first);
    if (const auto& sceneProblems = engine_->activeScene()->problems(); !sceneProblems.empty()) {
        for (const std::string& p : sceneProblems) Complain(first + ": " + p);
        return kBadInput;
    }
    return kOk;
}

void Runner::Step() {
    const uint64_t frame = engine_->time.frameCount;
    script_->BeforeFrame(*engine_, frame);
    engine_->Frame(kFrameTime);
    script_->AfterFrame(*engine_, frame);
    engine_->input.NextFrame();
}

int Runner::RunHeadless() {
    for (long i = 0; i < options_.frames && !engine_->scenes.quitRequested(); ++i) Step();
    return kOk;
}

int Runner::Finish() {
    for (const std::string& p : script_->problems()) Complain(p);
    std::string error;
    if (!options_.dumpFile.empty() && !StateDump::Write(*engine_, options_.dumpFile, error)) {
        Complain(error);
        return kCannotStart;
    }
    return kOk;
}

}  // namespace furrow
