#pragma once
// A headless engine with a small level: the level manager with its companions, the clock label,
// the global light, the day-start screen, the crickets (with a clip, so playing them counts) and
// the timed message. Each test sets the manager's scene values in `configure` before loading.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "items/InventoryFullReminder.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "save/LMSSave.hpp"

namespace furrow::testing {

// Counts the sounds started, so a test can tell how often a source was played.
class CountingAudio final : public AudioOutput {
public:
    void Play(uint64_t, const AudioClip&, float, bool) override { ++plays; }
    void PlayOneShot(const AudioClip&, float) override {}
    void SetVolume(uint64_t, float) override {}
    void Pause(uint64_t) override {}
    void Resume(uint64_t) override {}
    void Stop(uint64_t) override {}
    int plays = 0;
};

class LevelFixture : public ::testing::Test {
protected:
    // Frame time of these tests: a power of two, so counters run down without rounding.
    static constexpr float kDt = 0.25f;

    LevelFixture() : engine(store, assets) {
        AudioClip clip;
        clip.name = "crickets";
        clip.samples.assign(AudioClip::kSampleRate * 60, 0);
        crickets = &assets.sounds.Add(std::move(clip));
        engine.SetAudio(&audio);
        engine.scenes.Register(std::string(LevelManagerScript::kLevelSceneName), 1,
                               [this](Scene& s) { BuildLevel(s); });
    }

    // Builds the level, runs the creation steps and hands back the level manager.
    LevelManagerScript& Load() {
        engine.LoadNow(std::string(LevelManagerScript::kLevelSceneName));
        return Relook();
    }
    // Finds the level manager and the message again, in the scene loaded last (a reload builds anew).
    LevelManagerScript& Relook() {
        Scene& scene = *engine.activeScene();
        lms = scene.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
        reminder = scene.FindWithTag("InventoryFullReminder")->GetComponent<InventoryFullReminder>();
        return *lms;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    std::string TimeText() const { return lms->timeText->text; }
    Color LightColour() const { return lms->globalLight->color; }

    // A day of `hourCount` hours ("H0", "H1", ...) and `minuteCount` minutes ("M0", ...).
    static void SetDay(LevelManagerScript& m, int hourCount, int minuteCount) {
        m.hours.clear();
        m.minutes.clear();
        for (int i = 0; i < hourCount; ++i) m.hours.push_back("H" + std::to_string(i));
        for (int i = 0; i < minuteCount; ++i) m.minutes.push_back("M" + std::to_string(i));
    }

    MemorySettingsStore store;
    Assets assets;
    CountingAudio audio;
    Engine engine;
    const AudioClip* crickets = nullptr;
    std::function<void(LevelManagerScript&)> configure;
    LevelManagerScript* lms = nullptr;
    InventoryFullReminder* reminder = nullptr;
    PlayerScript* player = nullptr;

private:
    void BuildLevel(Scene& s) {
        GameObject& light = s.CreateObject("GlobalLight");
        auto& global = light.AddComponent<Light2D>();
        global.lightType = Light2D::Kind::Global;

        GameObject& clock = s.CreateObject("TimeText");
        GameObject& gold = s.CreateObject("GoldText");
        GameObject& screen = s.CreateObject("DayStartScreen");
        screen.AddComponent<CanvasGroup>();
        GameObject& sound = s.CreateObject("Crickets");
        sound.AddComponent<AudioSource>().clip = crickets;

        GameObject& message = s.CreateObject("Message");
        message.tag = "InventoryFullReminder";
        message.AddComponent<CanvasGroup>().alpha = 0;
        auto& timed = message.AddComponent<InventoryFullReminder>();
        timed.messageTextObject = &message.AddComponent<Label>();

        GameObject& p = s.CreateObject("Player");
        p.tag = "Player";
        player = &p.AddComponent<PlayerScript>();

        GameObject& manager = s.CreateObject("LevelManager");
        manager.tag = "LevelManager";
        auto& m = manager.AddComponent<LevelManagerScript>();
        manager.AddComponent<LMSSave>();
        m.globalLight = &global;
        m.timeText = &clock.AddComponent<Label>();
        m.goldText = &gold.AddComponent<Label>();
        m.levelScreenObj = &screen;
        m.levelTransitionScreen = screen.GetComponent<CanvasGroup>();
        m.cricketEffectAudio = sound.GetComponent<AudioSource>();
        m.timeSpeed = 1;
        m.minuteTime = 1;
        SetDay(m, 19, 12);
        m.lightTreshold = 12;
        m.nightColour = {{1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.6f, 0.6f, 0.7f, 1}, {0.4f, 0.4f, 0.6f, 1}};
        if (configure) configure(m);
    }
};

}  // namespace furrow::testing
