#pragma once
// The pictures the window makes for itself: the soft glow of a point light and the drops and flakes
// of the weather.
#include "frontend/DrawList.hpp"

namespace furrow {

class FxArt {
public:
    FxArt();
    FxArt(const FxArt&) = delete;
    FxArt& operator=(const FxArt&) = delete;

    TextureRef Glow() const { return {glowKey_, &glow_}; }
    TextureRef RainDrop() const { return {rainKey_, &rain_}; }
    TextureRef SnowFlake() const { return {snowKey_, &snow_}; }

private:
    Bitmap glow_, rain_, snow_;
    uint64_t glowKey_, rainKey_, snowKey_;
};

}  // namespace furrow
