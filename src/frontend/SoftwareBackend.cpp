/*
 * Lets the compositor draw a frame into memory that SDL owns, by one of two paths chosen by
 * whether a surface was given. With a surface the pixels are final as soon as Render returns;
 * otherwise they pass through a locked texture and the renderer, and Present shows them.
 * ReadPixels follows the same split and gives both results in one pixel format.
 */
#include "frontend/SoftwareBackend.hpp"

#include <SDL.h>

#include <cstring>

namespace furrow {

SoftwareBackend::SoftwareBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

SoftwareBackend::~SoftwareBackend() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool SoftwareBackend::EnsureTexture(int width, int height) {
    // The texture is kept until the frame size changes. If creating it failed, it is null and the
    // next frame tries again.
    if (texture_ && textureWidth_ == width && textureHeight_ == height) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureWidth_ = width;
    textureHeight_ = height;
    return texture_ != nullptr;
}

void SoftwareBackend::Render(const DrawList& list) {
    if (list.screenWidth <= 0 || list.screenHeight <= 0) return;
    if (surface_) {
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        // SDL counts the pitch in bytes and PixelTarget in pixels of four bytes. The smaller of
        // the two sizes keeps drawing inside the surface when the list is larger.
        const PixelTarget target{static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4,
                                 std::min(surface_->w, list.screenWidth),
                                 std::min(surface_->h, list.screenHeight)};
        compositor_.Render(list, target);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        return;
    }
    if (!EnsureTexture(list.screenWidth, list.screenHeight)) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    compositor_.Render(list,
                       {static_cast<uint32_t*>(pixels), pitch / 4, list.screenWidth, list.screenHeight});
    // Unlocking hands the written pixels to the texture, so it must come before the copy.
    SDL_UnlockTexture(texture_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void SoftwareBackend::Present() {
    if (!surface_) SDL_RenderPresent(renderer_);
}

bool SoftwareBackend::ReadPixels(Bitmap& out, std::string& error) {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w, h = surface_->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h));
    if (surface_) {
        for (int y = 0; y < h; ++y) {
            // Rows are stepped in bytes by the pitch, since a surface row may be longer than its
            // visible pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface_->pixels) + ptrdiff_t(y) * surface_->pitch);
            // The shift pushes the alpha out and the OR makes the pixel opaque: 0xFF112233 becomes
            // 0x112233FF.
            for (int x = 0; x < w; ++x) out.pixels[size_t(y) * size_t(w) + size_t(x)] = row[x] << 8 | 0xFF;
        }
        return true;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, out.pixels.data(), w * 4) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace furrow
