#pragma once
// Turns the engine's active scene into one frame's draw list: the world as the main camera sees it,
// its labels, then the UI above them. Nothing here knows the window; a render backend draws the list.
#include "frontend/DrawList.hpp"
#include "frontend/TextRasterizer.hpp"
#include "frontend/UiDrawer.hpp"
#include "frontend/WorldDrawer.hpp"
#include "frontend/WorldLabelDrawer.hpp"

namespace furrow {

class Engine;

class SceneDrawer {
public:
    // `text` draws the labels; null leaves them out.
    explicit SceneDrawer(TextRasterizer* text = nullptr) : text_(text) {}

    void Build(const Engine& engine, DrawList& list);

    const WorldDrawer& world() const { return world_; }

private:
    TextRasterizer* text_;
    WorldDrawer world_;
    WorldLabelDrawer worldLabels_;
    UiDrawer ui_;
};

}  // namespace furrow
