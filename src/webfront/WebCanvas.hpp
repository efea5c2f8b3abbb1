#pragma once
// The software renderer in a browser: the compositor draws every pixel in memory and the page's
// canvas shows them (one copy into its 2D context a frame).
#include <cstdint>
#include <vector>

#include "frontend/Compositor.hpp"
#include "frontend/RenderBackend.hpp"

namespace furrow {

class WebCanvas final : public RenderBackend {
public:
    std::string Name() const override { return "software (canvas)"; }
    void Render(const DrawList& list) override;
    // Hands the frame to the canvas, which must be list.screenWidth × list.screenHeight pixels.
    void Present() override;
    bool ReadPixels(Bitmap& out, std::string& error) override;

private:
    Compositor compositor_;
    std::vector<uint32_t> pixels_;  // 0xAARRGGBB as drawn; turned into the canvas's bytes by Present
    int width_ = 0, height_ = 0;
};

}  // namespace furrow
