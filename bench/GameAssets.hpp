#pragma once
// The game's own assets, loaded once for a benchmark program; problems are printed, not fatal.
#include "platform/Assets.hpp"

namespace furrow::Bench {

const Assets& GameAssets();

}  // namespace furrow::Bench
