#pragma once
// Turns a line of text into a picture: white letters (with a dark rim when asked) on transparent
// pixels, so a quad's colour paints them. The scene drawer asks; the window's font answers.
#include <string>

#include "frontend/DrawList.hpp"
#include "platform/Label.hpp"

namespace furrow {

struct TextRequest {
    std::string text;
    int pixelSize = 16;
    bool outline = false;
    int wrapWidth = 0;  // pixels; 0 keeps each line whole
    Label::Align alignment = Label::Align::Center;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // The text's picture, valid until the next frame; null when there is nothing to draw.
    virtual const Bitmap* Render(const TextRequest& request, TextureRef& texture) = 0;
    // Called once per drawn frame, so unused pictures can be let go.
    virtual void EndFrame() {}
};

}  // namespace furrow
