#pragma once
// The software renderer on SDL: the compositor draws every pixel in memory, straight into the
// off-screen surface (headless) or into a streaming texture that SDL copies to the window.
#include "frontend/Compositor.hpp"
#include "frontend/RenderBackend.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace furrow {

class SoftwareBackend final : public RenderBackend {
public:
    // With `surface` (0xAARRGGBB, owned by the caller) the frame is drawn right into it and
    // `renderer` may be null; otherwise it goes through `renderer`.
    SoftwareBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    ~SoftwareBackend() override;
    SoftwareBackend(const SoftwareBackend&) = delete;
    SoftwareBackend& operator=(const SoftwareBackend&) = delete;

    std::string Name() const override { return "software"; }
    void Render(const DrawList& list) override;
    void Present() override;
    bool ReadPixels(Bitmap& out, std::string& error) override;

private:
    bool EnsureTexture(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    Compositor compositor_;
};

}  // namespace furrow
