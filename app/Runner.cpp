/*
 * Carries a run from the argument list to an exit status: read the options, set up, run a loop,
 * then report and dump. Each stage hands back a status, and the first one that is not kOk ends the
 * run. The order of set-up matters, because the engine is built on the settings store and the
 * --settings values must be in that store before the first scene loads. Step is the one way a
 * frame is simulated, and the script's list of problems serves both to stop the loop and to choose
 * the final status.
 */
#include "Runner.hpp"

#include <climits>
#include <cstdio>

#include "content/GameContent.hpp"
#include "platform/DataDirectory.hpp"
#include "platform/SaveFiles.hpp"
#include "platform/Scene.hpp"
#include "platform/SettingsGroup.hpp"
#include "platform/StateDump.hpp"
#include "platform/TextFile.hpp"
#include "save/CalendarRecord.hpp"

namespace furrow {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;

void Complain(const std::string& message) {
    std::fprintf(stderr, "furrow: %s\n", message.c_str());
}

// The unsigned case comes first because a value above the int64_t range would wrap if read as
// signed. So 12 passes, 4294967296 does not, and 12.0 is stored as a float and fails as well.
bool FitsInt(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(INT_MAX);
    return j.is_number_integer() && j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX;
}

// A --settings file: an object of strings and whole numbers, as a dump's "settings"; false with the
// problem, naming the file and the key.
bool ReadSettings(const std::string& path, nlohmann::json& settings, std::string& error) {
    if (!TextFile::ReadJson(path, settings, error, "the settings")) return false;
    if (!settings.is_object())
        return error = path + ": expected an object of keys and values, as a dump's \"settings\"", false;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        // Fractions, booleans, null and nested values are turned away here, which lets
        // WriteSettings treat whatever is not a string as an int.
        if (!it->is_string() && !FitsInt(*it))
            return error =
                       path + ": \"" + it.key() + "\" must be a string or a whole number that fits 32 bits",
                   false;
    }
    return true;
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
    // A screenshot needs a drawn frame, so --headless together with --screenshot still goes
    // through RunInWindow.
    const int status = options_.headless && options_.screenshotFile.empty() ? RunHeadless() : RunInWindow();
    return status != kOk ? status : Finish();
}

int Runner::SetUp() {
    std::string error;
    Script script;
    // The script and the settings file are read before the save is opened, so a mistake in either
    // ends the run with the store untouched.
    if (!options_.scriptFile.empty() && !Script::Load(options_.scriptFile, script, error)) {
        Complain(error);
        return kBadInput;
    }
    script_ = std::make_unique<ScriptPlayer>(std::move(script));
    nlohmann::json settings = nlohmann::json::object();
    if (!options_.settingsFile.empty() && !ReadSettings(options_.settingsFile, settings, error)) {
        Complain(error);
        return kBadInput;
    }

    std::vector<std::string> problems;
    if (!GameContent::LoadAssets(assets_, problems)) {
        for (const std::string& p : problems) Complain(p);
        return kBadInput;
    }

    const std::string dir = options_.dataDir.empty() ? DataDirectory::Default() : options_.dataDir;
    SaveFiles::Opened save =
        SaveFiles::Open(DataDirectory::SettingsFile(dir), std::string(CalendarRecord::kCurrentDayKey));
    if (!save.store) {
        Complain(save.error);
        Complain("the saved game was left as it is; no game was started");
        return kCannotStart;
    }
    settings_ = std::move(save.store);
    if (save.backup) {
        // The problem is printed before it is moved into problem_, as the move leaves the source
        // without a dependable text.
        Complain(save.problem);
        Complain("the game starts on a new save; the menu offers the backup of the day before");
        problem_ = std::move(save.problem);
        backup_ = std::move(save.backup);
    }
    WriteSettings(settings);
    const int status = StartFirstScene();
    // Only a failed start undoes the --settings values; once the first scene is ready they stay in
    // the store.
    if (status != kOk) RestoreSettings();
    return status;
}

int Runner::StartFirstScene() {
    engine_ = std::make_unique<Engine>(*settings_, assets_, options_.seed);
    // The entries are moved out of backup_, so it must not be read again after this.
    if (backup_) engine_->recovery.Offer(problem_, std::move(*backup_));
    engine_->input.touchSupported = options_.touch;
    engine_->input.deviceType = options_.touch ? DeviceType::Handheld : DeviceType::Desktop;
    // Headless runs never ask a window: the layout and scripted taps see --size from the first frame.
    engine_->screen = {options_.width, options_.height};
    GameContent::RegisterScenes(*engine_);
    // The scenes have to be registered by now: the default is asked of the engine, and Has checks
    // the name on the next line.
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
    return ApplySets();
}

void Runner::WriteSettings(const nlohmann::json& settings) {
    if (settings.empty()) return;  // no --settings: the save is neither read whole nor written
    // The old entries must be collected before the first write, or the new values would be
    // remembered as the old ones.
    for (const SettingsStore::Entry& e : settings_->All())
        if (settings.contains(e.key)) keysBefore_.push_back(e);
    SettingsGroup group(*settings_);
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (it->is_string())
            settings_->SetString(it.key(), it->get<std::string>());
        else
            settings_->SetInt(it.key(), it->get<int>());
        writtenKeys_.push_back(it.key());
    }
}

void Runner::RestoreSettings() {
    if (writtenKeys_.empty()) return;
    SettingsGroup group(*settings_);
    // Every written key is deleted first, so that keys the store did not hold disappear again. If
    // the file set a and b and the store held only a, both go and then a alone returns with its
    // old value and type.
    for (const std::string& key : writtenKeys_) settings_->DeleteKey(key);
    for (const SettingsStore::Entry& e : keysBefore_) {
        if (e.isInt)
            settings_->SetInt(e.key, e.number);
        else
            settings_->SetString(e.key, e.text);
    }
}

int Runner::ApplySets() {
    std::string error;
    for (const FieldAssignment& set : options_.sets) {
        if (!set.Apply(*engine_->activeScene(), assets_, error)) {
            Complain("--set '" + set.text() + "': " + error);
            return kBadInput;
        }
    }
    return kOk;
}

bool Runner::Stopped() const {
    return engine_->scenes.quitRequested() || !script_->problems().empty();
}

void Runner::Step() {
    // The number is taken before the frame runs, so both script calls see the same one even if the
    // engine's count moves on in between.
    const uint64_t frame = engine_->time.frameCount;
    script_->BeforeFrame(*engine_, frame);
    engine_->Frame(kFrameTime);
    script_->AfterFrame(*engine_, frame);
    engine_->input.NextFrame();
}

int Runner::RunHeadless() {
    // Parse has already turned an unset count into 1, and with 0 no step runs, so a dump shows the
    // scene as it was loaded. A script failure ends the loop but still returns kOk here; Finish
    // turns it into kBadInput.
    for (long i = 0; i < options_.frames && !Stopped(); ++i) Step();
    return kOk;
}

int Runner::Finish() {
    for (const std::string& p : script_->problems()) Complain(p);
    // The final dump is written even after a failed script command: it shows where the run stopped.
    std::string error;
    if (!options_.dumpFile.empty() && !StateDump::Write(*engine_, options_.dumpFile, error)) {
        Complain(error);
        return kCannotStart;
    }
    return script_->problems().empty() ? kOk : kBadInput;
}

}  // namespace furrow
