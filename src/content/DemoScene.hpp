#pragma once
// "Demo": one of every kind of thing the window draws, to look at and to test the drawing with.
// A camera rig following a marker, a small tile map with a tinted water layer, sprites in several
// layers and orders (rotated, scaled, mirrored, see-through), a dusk light with two point lights,
// rain, and a canvas with a label, a part-filled bar, a slider, buttons and a faded group.
#include "platform/Assets.hpp"
#include "platform/Math.hpp"

namespace furrow {

class Engine;
class Scene;

class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static constexpr int kBuildIndex = 99;
    static constexpr float kOrthographicSize = 7.5f;  // 3 screen pixels per art pixel at 720 pixels high
    static constexpr Color kDusk{1.0f, 0.75f, 0.6f, 1};

    // Where the tests look: a plain red square, a white square (shows the light's tint alone) and
    // the label's text.
    static constexpr Vector2 kRedSquare{-6, 2};
    static constexpr Vector2 kWhiteSquare{-9, -2};
    static constexpr Color kRed{0.9f, 0.2f, 0.2f, 1};
    static constexpr const char* kTitle = "Furrow drawing demo";

    static void Register(Engine& engine);
    static void Build(Scene& scene);
    // The demo's own pictures (squares, circles, a checkered tile), made in code.
    static const Assets& Art();
};

}  // namespace furrow
