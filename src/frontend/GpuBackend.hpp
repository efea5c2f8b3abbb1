#pragma once
// The SDL renderer backend: pictures become textures (one per bitmap, so the sprites of one art
// file share it), quads go out in batches of one texture and blend through SDL_RenderGeometry, the
// world is drawn into a target texture at a whole number of pixels per art pixel and filtered down
// onto the screen.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "frontend/RenderBackend.hpp"

namespace furrow {

class GpuBackend final : public RenderBackend {
public:
    explicit GpuBackend(SDL_Renderer* renderer);
    ~GpuBackend() override;
    GpuBackend(const GpuBackend&) = delete;
    GpuBackend& operator=(const GpuBackend&) = delete;

    std::string Name() const override;
    void Render(const DrawList& list) override;
    void Present() override { SDL_RenderPresent(renderer_); }
    bool ReadPixels(Bitmap& out, std::string& error) override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* Find(const TextureRef& ref);
    bool EnsureWorld(int width, int height);
    // Quads in target pixels times `scale`.
    void DrawQuads(const std::vector<Quad>& quads, float scale);
    void Add(const Quad& q, SDL_Texture* texture, float scale);
    void Flush();
    void ForgetUnused();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Texture> textures_;
    SDL_Texture* world_ = nullptr;
    int worldWidth_ = 0, worldHeight_ = 0;
    int maxTextureSide_ = 0;  // 0: the renderer sets no limit
    // The batch being built.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpen_ = false;  // whether batchTexture_ and its size belong to the batch being built
    Blend batchBlend_ = Blend::Alpha;
    float batchW_ = 1, batchH_ = 1;
    uint64_t frame_ = 0;
};

}  // namespace furrow
