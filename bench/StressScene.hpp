#pragma once
// The stress scene of the drawing benchmarks, shared by the native benchmark (FrontendBench) and the
// browser's page (bench/web): at 1280×720 a 100×100-cell ground map under three mostly empty tile
// layers (water, cliffs and forest, filled as sparsely as the level's: 2 %, 4 % and 13 % of their
// cells, in pictures with clear corners), 1,000 sprites of 16-pixel art, four point lights, a night
// tint and a full HUD.
#include "platform/Assets.hpp"

namespace furrow {
class Scene;
}

namespace furrow::Bench {

constexpr int kWidth = 1280, kHeight = 720;

// The scene's pictures: one atlas of eight tiles and eight sprites, and the game's letters.
const Assets& StressArt();
// Builds the scene with its camera at `zoom` screen pixels per art pixel at kHeight rows.
void BuildStress(Scene& scene, float zoom);

}  // namespace furrow::Bench
