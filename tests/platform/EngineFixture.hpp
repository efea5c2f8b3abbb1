#pragma once
// A headless engine with an in-memory store and one empty scene, for engine tests.
#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"

namespace furrow::testing {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(store, assets) {
        engine.scenes.Register("Test", 0, [this](Scene& s) {
            if (build) build(s);
        });
    }
    // Builds the scene with `build` and runs its creation steps.
    Scene& Load() {
        engine.LoadNow("Test");
        return *engine.activeScene();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(1.0f / 60.0f);
            engine.input.NextFrame();
        }
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    std::function<void(Scene&)> build;
};

}  // namespace furrow::testing
