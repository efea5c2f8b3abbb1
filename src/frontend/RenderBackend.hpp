#pragma once
// What turns a draw list into a picture on the screen. The SDL backends are the first; a browser
// one can follow without touching the scene drawer or the game.
#include <string>

#include "frontend/DrawList.hpp"

namespace furrow {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // A short name for messages and reports ("software", "opengl", ...).
    virtual std::string Name() const = 0;
    // Draws the frame without showing it yet.
    virtual void Render(const DrawList& list) = 0;
    // Shows what Render drew.
    virtual void Present() = 0;
    // The frame drawn by the last Render (before it is shown), as 0xRRGGBBAA pixels.
    virtual bool ReadPixels(Bitmap& out, std::string& error) = 0;
};

}  // namespace furrow
