/*
 * Rebuilds the list from nothing on each call; without an active scene it carries just the screen
 * size. The text rasterizer's frame ends last, scene or not, so unused pictures still age.
 */
#include "frontend/SceneDrawer.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void SceneDrawer::Build(const Engine& engine, DrawList& list) {
    list.Clear();
    list.screenWidth = engine.screen.width;
    list.screenHeight = engine.screen.height;
    if (const Scene* scene = engine.activeScene()) {
        world_.Draw(*scene, engine.screen, list);
        if (text_) worldLabels_.Draw(*scene, engine.screen, *text_, list);
        ui_.Draw(*scene, engine.screen, text_, list);
    }
    if (text_) text_->EndFrame();
}

}  // namespace furrow
