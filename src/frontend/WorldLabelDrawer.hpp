#pragma once
// Text that stands in the world (a pickup's "+N" cloud): every label outside a canvas, centred on its
// object as the main camera sees it. Its font size is in art pixels, so it grows with the zoom like the
// world; it is drawn in screen pixels, below the UI, so it stays sharp.
#include "frontend/DrawList.hpp"
#include "frontend/TextRasterizer.hpp"

namespace furrow {

class Scene;
struct Screen;

class WorldLabelDrawer {
public:
    void Draw(const Scene& scene, const Screen& screen, TextRasterizer& text, DrawList& list) const;
};

}  // namespace furrow
