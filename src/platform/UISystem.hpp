#pragma once
// Lays out the screen-space UI and turns pointer and touch input into button clicks and slider drags.
// UI positions are pixels from the screen's top-left; canvases scale their units to the screen height.
#include <optional>
#include <vector>

#include "platform/Call.hpp"
#include "platform/Collider2D.hpp"
#include "platform/InputState.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class Scene;
class GameObject;
class Canvas;
struct Screen;

class UISystem {
public:
    // The control's rectangle in screen pixels (xMin/yMin is the top-left corner).
    static Rect ScreenRect(const GameObject& object, const Screen& screen);
    // Screen pixels per canvas unit for the canvas above the object (1 when there is none).
    static float ScaleFor(const GameObject& object, const Screen& screen);
    // The part of the screen the object may show in: the viewports (scroll rects) above it,
    // intersected; none when no viewport holds it.
    static std::optional<Rect> ClipRect(const GameObject& object, const Screen& screen);
    // Alpha of the canvas groups above and on the object, multiplied.
    static float GroupAlpha(const GameObject& object);
    // Every shown UI object in drawing order: canvases by sorting order, each tree depth first.
    static std::vector<GameObject*> DrawOrder(const Scene& scene);
    // The top-most control that catches taps at the screen point, or null.
    static GameObject* HitTest(const Scene& scene, Vector2 point);
    static bool IsOverUI(const Scene& scene, Vector2 point) { return HitTest(scene, point) != nullptr; }

    // Runs designer-set calls on behalf of `self`, the control that made them: a call without a
    // target goes to `self`, and operations that take an object are given it.
    static void Run(const std::vector<Call>& calls, GameObject& self);

    // The input step: presses and releases on buttons and drags of sliders.
    void Step(Scene& scene, const InputState& input);

private:
    void Press(Scene& scene, Vector2 point);
    void Drag(Scene& scene, Vector2 point);
    void Release(Scene& scene, Vector2 point);
    // A drag on a viewport: past its threshold it scrolls the content and the button press is off.
    void Scroll(Scene& scene, Vector2 point);

    ObjectId pressedButton_;
    ObjectId draggedSlider_;
    ObjectId scrolledView_;  // the viewport the press began in
    Vector2 pressPoint_{};
    float contentStartY_ = 0;  // the content's offset when the press began
    bool tracking_ = false;
};

}  // namespace furrow
