#include "platform/Engine.hpp"

#include <cstdio>

#include "platform/Animator.hpp"
#include "platform/Camera.hpp"
#include "platform/Scene.hpp"

namespace furrow {

Engine::Engine(SettingsStore& settings, const Assets& assets, uint64_t seed)
    : random(seed), settings_(&settings), assets_(&assets) {}

Engine::~Engine() {
    staged_.reset();
    scene_.reset();
}

std::unique_ptr<Scene> Engine::Build(const SceneManager::Entry& entry) {
    auto scene = std::make_unique<Scene>(*this, entry.name);
    entry.builder(*scene);
    return scene;
}

bool Engine::LoadNow(const std::string& name) {
    const SceneManager::Entry* entry = scenes.Find(name);
    if (!entry) return false;
    triggers_.Clear();
    scene_.reset();
    scene_ = Build(*entry);
    scene_->Awaken();
    return true;
}

void Engine::Frame(float deltaTime) {
    time.deltaTime = deltaTime;
    if (Scene* scene = scene_.get()) {
        ui_.Step(*scene, input);
        scene->StartPending();
        scene->Tick();
        Animate(*scene, deltaTime);
        scene->LateTick();
        DriveCameras(*scene, deltaTime);
        triggers_.Step(*scene);
        triggers_.EndContactsOfDestroyed();
        scene->FlushDestroys();
    }
    FinishLoads();
    time.time += deltaTime;
    ++time.frameCount;
}

void Engine::Animate(Scene& scene, float dt) {
    for (Animator* animator : scene.FindObjectsOfType<Animator>())
        if (animator->IsActiveAndEnabled()) animator->Advance(dt);
}

void Engine::DriveCameras(Scene& scene, float dt) {
    // The virtual cameras come from the scene's index of kinds; the tag search runs only when one is there.
    const std::vector<VirtualCamera*> cams = scene.FindObjectsOfType<VirtualCamera>();
    if (cams.empty()) return;
    if (Camera* camera = Camera::main(scene)) cams.back()->Drive(*camera, dt);
}

void Engine::FinishLoads() {
    SceneManager::Pending& p = scenes.pending();
    if (!p.entry) return;
    if (p.async && !p.built) {
        // An asynchronous load builds on one frame and switches on the next, so its progress shows.
        staged_ = Build(*p.entry);
        p.built = true;
        p.async->progress = 0.9f;
        return;
    }
    std::unique_ptr<Scene> next = p.async ? std::move(staged_) : Build(*p.entry);
    std::shared_ptr<AsyncOperation> async = p.async;
    p = {};
    triggers_.Clear();
    scene_.reset();
    scene_ = std::move(next);
    // Mid-game the scene plays with what loaded; its data problems go to the log.
    for (const std::string& problem : scene_->problems())
        std::fprintf(stderr, "furrow: %s: %s\n", scene_->name().c_str(), problem.c_str());
    scene_->Awaken();
    if (async) {
        async->progress = 1;
        async->isDone = true;
    }
}

}  // namespace furrow
