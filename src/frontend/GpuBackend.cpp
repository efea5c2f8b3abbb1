/*
 * Draws a DrawList through an SDL renderer. Render paints the world quads, the tint and the lights
 * into an off-screen texture, copies that to the screen and then draws the UI quads over it.
 * DrawQuads finds or uploads a texture for a quad and passes it to Add, which gathers neighbours
 * with the same texture and blend until Flush submits them. Drawing order is kept, since batches
 * are never reordered. Textures unused for a while are destroyed at the end of a frame, when no
 * batch is pending.
 */
#include "frontend/GpuBackend.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/WorldView.hpp"

namespace furrow {

namespace {

constexpr uint64_t kForgetAfter = 120;  // frames

Uint8 Byte(float v) {
    return Uint8(std::lround(Clamp01(v) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
SDL_BlendMode ToSdl(Blend b) {
    return b == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// The renderer is borrowed, not owned. The smaller of the two limits is kept because one number
// bounds both sides of the world texture.
GpuBackend::GpuBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
}

// The renderer must still exist here, because its textures are destroyed through it.
GpuBackend::~GpuBackend() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    if (world_) SDL_DestroyTexture(world_);
}

std::string GpuBackend::Name() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "sdl";
    return std::string("sdl-") + info.name;
}

// Uploads the pixels the first time a key is seen; later calls go by the key and do not look at
// the bitmap. `ref` must have a bitmap, which DrawQuads checks. A failed upload is not stored, so
// the next use tries again.
SDL_Texture* GpuBackend::Find(const TextureRef& ref) {
    auto it = textures_.find(ref.key);
    if (it == textures_.end()) {
        const Bitmap& b = *ref.bitmap;
        if (b.width <= 0 || b.height <= 0) return nullptr;
        // 0xRRGGBBAA words are SDL's RGBA8888.
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                           b.width, b.height);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, b.pixels.data(), b.width * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        it = textures_.emplace(ref.key, Texture{t, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

// Reuses the target while its size stays the same. After a failed creation `world_` is null, so
// the next call tries again even at that size.
bool GpuBackend::EnsureWorld(int width, int height) {
    if (world_ && worldWidth_ == width && worldHeight_ == height) return true;
    if (world_) SDL_DestroyTexture(world_);
    world_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    worldWidth_ = width;
    worldHeight_ = height;
    return world_ != nullptr;
}

void GpuBackend::Flush() {
    if (indices_.empty()) return;
    // SDL takes the blend mode from the texture, or from the renderer's draw state when there is
    // none. It is set per batch because one texture may serve both blends.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, ToSdl(batchBlend_));
    else
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(batchBlend_));
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    vertices_.clear();
    indices_.clear();
    // A texture freed after this frame may come back at the same address: the next batch asks again.
    batchOpen_ = false;
}

void GpuBackend::Add(const Quad& q, SDL_Texture* texture, float scale) {
    if (!batchOpen_ || texture != batchTexture_ || q.blend != batchBlend_) {
        Flush();
        batchOpen_ = true;
        batchTexture_ = texture;
        batchBlend_ = q.blend;
        batchW_ = batchH_ = 1;
        if (texture) {
            int w = 1, h = 1;
            // Source rectangles are in bitmap pixels but SDL wants fractions: u = 16 in a texture
            // 64 wide becomes 0.25. The size is asked once per batch.
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            batchW_ = float(w), batchH_ = float(h);
        }
    }
    const SDL_Color c = ToSdl(q.color);
    const float u[4] = {q.u0, q.u1, q.u1, q.u0}, v[4] = {q.v0, q.v0, q.v1, q.v1};
    // Read after the possible Flush above, which empties the vertices and so restarts the
    // numbering at 0.
    const int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {{q.corners[i].x * scale, q.corners[i].y * scale}, c, {u[i] / batchW_, v[i] / batchH_}});
    // Two triangles share the diagonal from top-left to bottom-right; a second quad in the batch
    // gets 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GpuBackend::DrawQuads(const std::vector<Quad>& quads, float scale) {
    for (const Quad& q : quads) {
        SDL_Texture* t = q.texture.IsSolid() ? nullptr : Find(q.texture);
        if (!q.texture.IsSolid() && !t) continue;
        Add(q, t, scale);
    }
    // Flushing here lets Render change the target, tint or blend state without affecting quads
    // already added.
    Flush();
}

void GpuBackend::Render(const DrawList& list) {
    ++frame_;
    const SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // The world is drawn at a whole scale at or above the zoom and filtered down once, so every art
    // pixel is the same size on the screen; at a whole zoom that is a plain copy.
    const Rect& to = list.worldOnScreen;
    // Screen pixels per art pixel: 320 art pixels shown over 800 screen pixels give 2.5.
    const float zoom = list.HasWorld() ? (to.xMax - to.xMin) / float(list.worldWidth) : 1;
    const int k = WorldView::WholeScaleFor(zoom, list.worldWidth, list.worldHeight, maxTextureSide_);
    if (list.HasWorld() && EnsureWorld(list.worldWidth * k, list.worldHeight * k)) {
        SDL_SetRenderTarget(renderer_, world_);
        // Clears the world texture, not the screen, with the background colour set above.
        SDL_RenderClear(renderer_);
        DrawQuads(list.world, float(k));
        if (list.tint.r < 1 || list.tint.g < 1 || list.tint.b < 1) {
            // The global light multiplies the world (the buffer is about the screen's size, one fill).
            const SDL_Color t = ToSdl(list.tint);
            // Set after the world quads, since a plain-coloured batch changes the same draw blend
            // mode. A tint of 0.5 turns a channel of 200 into about 100.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
            SDL_SetRenderDrawColor(renderer_, t.r, t.g, t.b, 255);
            SDL_RenderFillRect(renderer_, nullptr);
        }
        DrawQuads(list.lights, float(k));
        SDL_SetRenderTarget(renderer_, nullptr);
        const SDL_FRect onScreen{to.xMin, to.yMin, to.xMax - to.xMin, to.yMax - to.yMin};
        // The finished world replaces what is on the screen; its alpha plays no part.
        SDL_SetTextureBlendMode(world_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(world_, zoom == float(k) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer_, world_, nullptr, &onScreen);
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    DrawQuads(list.screen, 1);
    ForgetUnused();
}

// Reads the current target, which Render leaves as the screen. Call it before Present, after which
// SDL no longer promises the contents.
bool GpuBackend::ReadPixels(Bitmap& out, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, out.pixels.data(), w * 4) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The alpha left by blending is overwritten, so the picture comes out opaque.
    for (uint32_t& p : out.pixels) p |= 0xFF;
    return true;
}

void GpuBackend::ForgetUnused() {
    std::erase_if(textures_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kForgetAfter) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace furrow
