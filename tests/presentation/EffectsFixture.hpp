#pragma once
// A headless engine with a fixed seed and an empty scene that each test fills in `build`; frames
// run at a frame time the test chooses.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"

namespace furrow::testing {

class EffectsFixture : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 20261224;

    EffectsFixture() : engine(store, assets, kSeed) {
        engine.scenes.Register("Effects", 0, [this](Scene& s) {
            if (build) build(s);
        });
    }
    // Builds the scene with `build` and runs its creation steps.
    Scene& Load() {
        engine.LoadNow("Effects");
        return *engine.activeScene();
    }
    void Frames(int n, float frameTime) {
        for (int i = 0; i < n; ++i) engine.Frame(frameTime);
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    std::function<void(Scene&)> build;
};

}  // namespace furrow::testing
