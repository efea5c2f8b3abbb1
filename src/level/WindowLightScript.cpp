/*
 * Sets the object's 2D light on every tick from the level manager's currentLightIndex. The manager
 * is looked up once, at the start step; without it, or without a light, nothing is changed.
 */
#include "level/WindowLightScript.hpp"

#include <algorithm>

#include "level/LevelManagerScript.hpp"
#include "platform/Light2D.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void WindowLightScript::Fields(FieldVisitor& v) {
    v("intensityPerStep", intensityPerStep);
    v("brightest", brightest);
    v("lms", lms);
}

void WindowLightScript::Start() {
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        lms = manager->GetComponent<LevelManagerScript>();
    // Sets the intensity straight away instead of leaving the light's earlier value until the
    // first tick.
    Update();
}

void WindowLightScript::Update() {
    auto* light = gameObject().GetComponent<Light2D>();
    const LevelManagerScript* level = lms.Get();
    if (!light || !level) return;
    // A negative index counts as 0. With the default fields, index 4 gives 0.6 and index 8 would
    // give 1.2 but is held at 0.9.
    const float darkness = float(std::max(level->currentLightIndex, 0));
    light->intensity = std::clamp(darkness * intensityPerStep, 0.0f, brightest);
}

}  // namespace furrow
