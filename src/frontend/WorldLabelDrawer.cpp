/*
 * Turns each visible label outside a canvas into one textured quad on the list's screen layer. The
 * main camera gives a WorldView, its zoom scales the font size, the rasterizer supplies bitmap and
 * texture, and the object's position goes through buffer pixels to screen pixels. Nothing is kept
 * here between calls.
 */
#include "frontend/WorldLabelDrawer.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/WorldView.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void WorldLabelDrawer::Draw(const Scene& scene, const Screen& screen, TextRasterizer& text,
                            DrawList& list) const {
    const Camera* camera = Camera::main(scene);
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const WorldView view = WorldView::For(camera->gameObject().Position().XY(), camera->orthographicSize,
                                          screen.width, screen.height);
    for (const Component* c : scene.ComponentsOfKind<Label>()) {
        const auto& label = static_cast<const Label&>(*c);
        const GameObject& o = label.gameObject();
        if (!label.IsActiveAndEnabled() || label.text.empty() || label.color.a <= 0) continue;
        if (o.GetComponentInParent<Canvas>()) continue;  // the UI draws those
        TextRequest request;
        request.text = label.text;
        // Font size 8 at zoom 2.5 asks for 20 pixels; the floor of 1 keeps a tiny zoom from asking
        // for 0.
        request.pixelSize = std::max(1, int(std::lround(label.fontSize * view.zoom)));
        request.outline = label.outline;
        request.alignment = label.alignment;
        TextureRef texture;
        const Bitmap* b = text.Render(request, texture);
        if (!b) continue;
        const Vector2 at = view.ToBuffer(o.Position().XY());
        // Rounded after half the width comes off, so odd bitmaps also start on a whole pixel:
        // centre 100, width 25 gives 87.5, drawn from 88.
        const float x = std::round(view.onScreen.xMin + at.x * view.zoom - float(b->width) / 2);
        const float y = std::round(view.onScreen.yMin + at.y * view.zoom - float(b->height) / 2);
        list.screen.push_back(
            Quad::Rect(texture, x, y, x + float(b->width), y + float(b->height), label.color));
    }
}

}  // namespace furrow
