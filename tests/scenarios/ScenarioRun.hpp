#pragma once
// A headless playthrough the way the runner does it: the game's assets, a stored-settings database in
// a data directory of its own (the database locks its file, so every run gets a fresh one), the
// game's scenes, a script of timed input and dumps, and the runner's fixed frame time.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/GameContent.hpp"
#include "platform/DataDirectory.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/Script.hpp"
#include "platform/ScriptPlayer.hpp"
#include "platform/SqliteSettingsStore.hpp"
#include "presentation/NarrationScript.hpp"

namespace furrow::testing {

class ScenarioRun {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    ScenarioRun() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "furrow-scenario-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a directory from " << pattern;
        dir_ = pattern;
        std::vector<std::string> problems;
        GameContent::LoadAssets(assets_, problems);
        std::string error;
        store_ = SqliteSettingsStore::Open(DataDirectory::SettingsFile(dir_ + "/data"), error);
        if (!store_) ADD_FAILURE() << error;
    }
    ~ScenarioRun() {
        engine_.reset();
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScenarioRun(const ScenarioRun&) = delete;
    ScenarioRun& operator=(const ScenarioRun&) = delete;

    // A file in the run's own directory.
    std::string File(const std::string& name) const { return dir_ + "/" + name; }

    // Starts the game in `scene` and plays `frames` frames of the script text.
    bool Play(const std::string& scene, const std::string& scriptText, long frames) {
        if (!store_) return false;
        Script script;
        std::string error;
        if (!Script::Parse(scriptText, "scenario", script, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        engine_ = std::make_unique<Engine>(*store_, assets_);
        engine_->input.touchSupported = touch;
        engine_->input.deviceType = touch ? DeviceType::Handheld : DeviceType::Desktop;
        GameContent::RegisterScenes(*engine_);
        if (!engine_->LoadNow(scene)) {
            ADD_FAILURE() << "there is no scene named " << scene;
            return false;
        }
        return Continue(std::move(script), frames);
    }

    // Plays more frames of another script in the running game.
    bool Continue(Script script, long frames) {
        ScriptPlayer player(std::move(script));
        for (long i = 0; i < frames; ++i) {
            if (!narration) SkipNarration();
            const uint64_t frame = engine_->time.frameCount;
            player.BeforeFrame(*engine_, frame);
            engine_->Frame(kFrameTime);
            player.AfterFrame(*engine_, frame);
            engine_->input.NextFrame();
        }
        for (const std::string& p : player.problems()) ADD_FAILURE() << p;
        return player.problems().empty();
    }

    static nlohmann::json ReadDump(const std::string& path) {
        std::ifstream in(path);
        if (!in) {
            ADD_FAILURE() << "no dump at " << path;
            return {};
        }
        return nlohmann::json::parse(in);
    }

    // The fields of one component of the object at `path` in a dump; null when it is not there.
    static const nlohmann::json& Fields(const nlohmann::json& dump, const std::string& path,
                                        const std::string& component) {
        static const nlohmann::json kNone;
        for (const auto& o : dump["objects"])
            if (o["path"] == path && o["components"].contains(component)) return o["components"][component];
        return kNone;
    }
    static bool Active(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o["active"].get<bool>();
        return false;
    }

    Engine* engine() const { return engine_.get(); }
    // The run's saved game, for a case to start from what an earlier day left.
    SettingsStore* store() const { return store_.get(); }

    // Plays as a touch-screen phone instead of a desktop with a mouse.
    bool touch = false;
    // Tells the narration of the days that have one. Off, the scenarios play the day itself: each
    // level's narration is switched off before its first tick, so it never holds the clock.
    bool narration = false;

private:
    void SkipNarration() {
        if (Scene* scene = engine_->activeScene())
            for (NarrationScript* told : scene->FindObjectsOfType<NarrationScript>()) told->enabled = false;
    }

    std::string dir_;
    Assets assets_;
    std::unique_ptr<SqliteSettingsStore> store_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace furrow::testing
