#pragma once
// The engine: the services every component reaches (time, input, random, stored settings, assets,
// audio, scenes) and the frame, run in one documented order:
//
//   1. input      the UI takes presses, releases and drags (buttons and sliders)
//   2. start      start steps of components that have not ticked yet
//   3. ticks      Update of every running component, in creation order
//   4. animation  animators advance and fire their events
//   5. late ticks LateUpdate of every running component
//   6. cameras    the virtual camera moves the main camera
//   7. triggers   trigger contacts: begin, stay, end, to both objects; contacts of objects
//                 destroyed in this frame end here, while both sides still exist
//   8. end        deferred destroys, then a pending scene load
//
// Then game time advances by the frame time. Drawing (the window) reads the scene after the frame.
#include <memory>
#include <string>

#include "platform/Assets.hpp"
#include "platform/AudioOutput.hpp"
#include "platform/InputState.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Random.hpp"
#include "platform/SaveRecovery.hpp"
#include "platform/SceneManager.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/UISystem.hpp"

namespace furrow {

class Scene;

struct Time {
    float deltaTime = 1.0f / 60.0f;
    double time = 0;  // game seconds since the engine started
    uint64_t frameCount = 0;
};

struct Screen {
    int width = 1280;
    int height = 720;
};

class Engine {
public:
    Engine(SettingsStore& settings, const Assets& assets, uint64_t seed = 1);
    ~Engine();

    Time time;
    Screen screen;
    InputState input;
    Random random;
    SceneManager scenes;
    // Offered when the save could not be read at start and a backup could.
    SaveRecovery recovery;

    SettingsStore& settings() { return *settings_; }
    const Assets& assets() const { return *assets_; }
    AudioOutput& audio() { return *audio_; }
    void SetAudio(AudioOutput* audio) { audio_ = audio ? audio : &nullAudio_; }

    Scene* activeScene() const { return scene_.get(); }
    // Builds and starts a registered scene now (the first scene, or tests); the scene's problems()
    // tell whether its data loaded cleanly.
    bool LoadNow(const std::string& name);

    // One frame of `deltaTime` seconds, in the order above. Input must be set before.
    void Frame(float deltaTime);

private:
    void Animate(Scene& scene, float dt);
    void DriveCameras(Scene& scene, float dt);
    void FinishLoads();
    std::unique_ptr<Scene> Build(const SceneManager::Entry& entry);

    SettingsStore* settings_;
    const Assets* assets_;
    NullAudio nullAudio_;
    AudioOutput* audio_ = &nullAudio_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> staged_;
    UISystem ui_;
    TriggerContacts triggers_;
};

}  // namespace furrow
