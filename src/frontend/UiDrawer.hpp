#pragma once
// The screen-space UI of a frame: images (with fill amounts and sliced panels), sliders, buttons with
// their pressed look and labels, in the UI's drawing order, faded by their canvas groups.
#include <vector>

#include "frontend/DrawList.hpp"
#include "frontend/TextRasterizer.hpp"

namespace furrow {

class Scene;
class GameObject;
class Image;
class Slider;
class Label;
struct Screen;

class UiDrawer {
public:
    // UI units per sprite pixel at the reference height: a 16-pixel icon is a 48-unit touch target.
    static constexpr float kUnitsPerSpritePixel = 3;

    // `text` may be null: labels are then left out.
    void Draw(const Scene& scene, const Screen& screen, TextRasterizer* text, DrawList& list) const;

private:
    void AddImage(const GameObject& o, const Image& image, const Rect& r, float alpha, float scale,
                  std::vector<Quad>& out) const;
    void AddSlider(const Slider& slider, const Rect& r, float alpha, bool hasImage,
                   std::vector<Quad>& out) const;
    void AddLabel(const Label& label, const Rect& r, float alpha, float scale, TextRasterizer& text,
                  std::vector<Quad>& out) const;
};

}  // namespace furrow
