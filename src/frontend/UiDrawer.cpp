/*
 * Turns the UI objects of a scene into quads at the end of list.screen, in screen pixels. Draw
 * works out opacity, rectangle, scale and clip once per object and hands them to AddImage,
 * AddSlider and AddLabel, which append in that order, so a label comes after its own object's
 * image and slider. Clipping runs last and reworks just the quads that object has added. The class
 * itself keeps nothing between frames.
 */
#include "frontend/UiDrawer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Button.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/Slider.hpp"
#include "platform/UISystem.hpp"

namespace furrow {

namespace {

// One look for every control.
constexpr Color kTrack{0.16f, 0.12f, 0.10f, 0.85f};
constexpr Color kFill{0.45f, 0.75f, 0.35f, 1};
constexpr Color kHandle{0.96f, 0.90f, 0.74f, 1};
constexpr float kPressedShade = 0.7f;                  // a held button darkens
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};  // a button that takes no taps fades

Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// Rounds each edge by itself, not origin and size, so two rectangles that share an edge still
// share it afterwards. The width can shift a little: 10.4 to 20.6 becomes 10 to 21.
Rect Rounded(const Rect& r) {
    return {std::round(r.xMin), std::round(r.yMin), std::round(r.xMax), std::round(r.yMax)};
}

// Tints multiply the image's own colour. Not being interactable is tested before being pressed, so
// a button that is both fades and does not darken; a disabled Button component changes nothing.
Color ButtonLook(const GameObject& o, Color c) {
    const auto* button = o.GetComponent<Button>();
    if (!button || !button->enabled) return c;
    if (!button->interactable)
        return {c.r * kDisabled.r, c.g * kDisabled.g, c.b * kDisabled.b, c.a * kDisabled.a};
    if (button->pressed) return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    return c;
}

// Nine pieces: corners keep their size, edges stretch one way, the middle both.
void AddSliced(const TextureRef& t, const Sprite& s, const Rect& r, float border, int b, Color c,
               std::vector<Quad>& out) {
    // `border` is in screen pixels and is capped at half the rectangle, so opposite corners can
    // meet but not cross. A border of 24 on a panel 40 wide gives 20, which leaves no middle
    // column.
    const float bx = std::min(border, (r.xMax - r.xMin) / 2), by = std::min(border, (r.yMax - r.yMin) / 2);
    const float xs[4] = {r.xMin, std::round(r.xMin + bx), std::round(r.xMax - bx), r.xMax};
    const float ys[4] = {r.yMin, std::round(r.yMin + by), std::round(r.yMax - by), r.yMax};
    // The source cuts use `b`, the border in sprite pixels, and are not capped: a squeezed corner
    // still shows its whole source corner, only smaller.
    const float us[4] = {float(s.x), float(s.x + b), float(s.x + s.width - b), float(s.x + s.width)};
    const float vs[4] = {float(s.y), float(s.y + b), float(s.y + s.height - b), float(s.y + s.height)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.push_back(Quad::Rect(t, xs[i], ys[j], xs[i + 1], ys[j + 1], c)
                              .Source(us[i], vs[j], us[i + 1], vs[j + 1]));
        }
}

// Cuts upright quads to `clip`, taking the same share off their source rectangles; a quad wholly
// outside is dropped. UI quads are all upright.
void ClipQuads(std::vector<Quad>& quads, size_t from, const Rect& clip) {
    // Compacts in place: `kept` never runs ahead of `i`, so no unread quad is overwritten and the
    // drawing order holds. Quads before `from` belong to earlier objects and stay as they are.
    size_t kept = from;
    for (size_t i = from; i < quads.size(); ++i) {
        Quad q = quads[i];
        const float x0 = q.corners[0].x, y0 = q.corners[0].y, x1 = q.corners[2].x, y1 = q.corners[2].y;
        const float cx0 = std::max(x0, clip.xMin), cy0 = std::max(y0, clip.yMin);
        const float cx1 = std::min(x1, clip.xMax), cy1 = std::min(y1, clip.yMax);
        // Also drops quads that had no width or height to begin with, so the divisions below have
        // a divisor above zero.
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        // Source pixels per screen pixel. A quad from 0 to 100 with source 0 to 16 has du = 0.16;
        // clipped at x = 25, its u0 becomes 4.
        const float du = (q.u1 - q.u0) / (x1 - x0), dv = (q.v1 - q.v0) / (y1 - y0);
        q.Source(q.u0 + (cx0 - x0) * du, q.v0 + (cy0 - y0) * dv, q.u1 - (x1 - cx1) * du,
                 q.v1 - (y1 - cy1) * dv);
        q.corners[0] = {cx0, cy0};
        q.corners[1] = {cx1, cy0};
        q.corners[2] = {cx1, cy1};
        q.corners[3] = {cx0, cy1};
        quads[kept++] = q;
    }
    quads.resize(kept);
}

}  // namespace

void UiDrawer::AddImage(const GameObject& o, const Image& image, const Rect& rect, float alpha, float scale,
                        std::vector<Quad>& out) const {
    const Color color = Faded(ButtonLook(o, image.color), alpha);
    if (color.a <= 0) return;
    Rect r = rect;
    // A sprite without a bitmap counts as no sprite: the rectangle is then drawn in plain colour,
    // with an empty texture and a zero source.
    const Sprite* s = image.sprite && image.sprite->bitmap ? image.sprite : nullptr;
    const TextureRef t = s ? TextureRef::ForAsset(s->bitmap) : TextureRef{};
    // Slicing applies only without a fill method; a filled image is one stretched quad even if it
    // has a border. A border of 4 sprite pixels at scale 2 is 4 × 3 × 2 = 24 screen pixels.
    if (s && image.sliceBorder > 0 && image.fillMethod == Image::Fill::None) {
        AddSliced(t, *s, r, float(image.sliceBorder) * kUnitsPerSpritePixel * scale, image.sliceBorder, color,
                  out);
        return;
    }
    float u0 = s ? float(s->x) : 0, v0 = s ? float(s->y) : 0;
    float u1 = s ? float(s->x + s->width) : 0, v1 = s ? float(s->y + s->height) : 0;
    const float fill = Clamp01(image.fillAmount);
    // Rectangle and source shrink by the same share, so the picture is uncovered rather than
    // squeezed: a fill of 0.25 on a 200-pixel bar with a 16-pixel sprite shows 50 pixels from 4
    // source pixels.
    if (image.fillMethod == Image::Fill::Horizontal) {
        r.xMax = std::round(r.xMin + (r.xMax - r.xMin) * fill);
        u1 = u0 + (u1 - u0) * fill;
    } else if (image.fillMethod == Image::Fill::Vertical) {
        // The vertical fill keeps the yMax edge and moves yMin, so v0 moves with it and v1 stays.
        r.yMin = std::round(r.yMax - (r.yMax - r.yMin) * fill);
        v0 = v1 - (v1 - v0) * fill;
    }
    if (r.xMax <= r.xMin || r.yMax <= r.yMin) return;
    out.push_back(Quad::Rect(t, r.xMin, r.yMin, r.xMax, r.yMax, color).Source(u0, v0, u1, v1));
}

void UiDrawer::AddSlider(const Slider& slider, const Rect& r, float alpha, bool hasImage,
                         std::vector<Quad>& out) const {
    const float h = r.yMax - r.yMin, w = r.xMax - r.xMin;
    if (w <= 0 || h <= 0) return;
    // Only the fill and the handle fade when the slider is not interactable; the track keeps its
    // full look.
    const float shade = slider.interactable ? 1 : kDisabled.a;
    // A slider with its own image uses it as the track.
    if (!hasImage) out.push_back(Quad::Rect({}, r.xMin, r.yMin, r.xMax, r.yMax, Faded(kTrack, alpha)));
    // With a height of 20 and a width of 200 from x = 0, the inset is 4 and the fill runs from 4
    // to the handle's centre. At x = 8 or less there is no room for it and it is left out.
    const float inset = std::max(2.0f, std::round(h * 0.2f));
    const float x = std::round(r.xMin + w * Clamp01(slider.NormalizedValue()));
    if (x - inset > r.xMin + inset)
        out.push_back(
            Quad::Rect({}, r.xMin + inset, r.yMin + inset, x, r.yMax - inset, Faded(kFill, alpha * shade)));
    // At either end of its travel the handle's centre sits on the track's edge, so half of it
    // sticks out of the rectangle.
    const float half = std::round(std::max(h * 0.35f, 4.0f));
    out.push_back(Quad::Rect({}, x - half, r.yMin - 2, x + half, r.yMax + 2, Faded(kHandle, alpha * shade)));
}

void UiDrawer::AddLabel(const Label& label, const Rect& r, float alpha, float scale, TextRasterizer& text,
                        std::vector<Quad>& out) const {
    // Tested before rendering, so an invisible label costs no text work.
    if (label.text.empty() || label.color.a * alpha <= 0) return;
    TextRequest request;
    request.text = label.text;
    // Text is rendered at its final size on screen, not stretched afterwards, and never below one
    // pixel.
    request.pixelSize = std::max(1, int(std::lround(label.fontSize * scale)));
    request.outline = label.outline;
    request.wrapWidth = std::max(0, int(r.xMax - r.xMin));
    request.alignment = label.alignment;
    TextureRef texture;
    const Bitmap* b = text.Render(request, texture);
    if (!b) return;
    float x = r.xMin;
    if (label.alignment == Label::Align::Center)
        x = (r.xMin + r.xMax - float(b->width)) / 2;
    else if (label.alignment == Label::Align::Right)
        x = r.xMax - float(b->width);
    // The bitmap keeps its own size and lands on whole pixels, so its pixels match the screen's
    // one to one. Text taller than the rectangle runs over equally above and below.
    const float y = std::round((r.yMin + r.yMax - float(b->height)) / 2);
    x = std::round(x);
    out.push_back(
        Quad::Rect(texture, x, y, x + float(b->width), y + float(b->height), Faded(label.color, alpha)));
}

void UiDrawer::Draw(const Scene& scene, const Screen& screen, TextRasterizer* text, DrawList& list) const {
    for (const GameObject* o : UISystem::DrawOrder(scene)) {
        if (!o->GetComponent<RectTransform>()) continue;
        const float alpha = UISystem::GroupAlpha(*o);
        if (alpha <= 0) continue;
        // Rounded once here, so image, slider and label of an object all work from the same
        // whole-pixel edges.
        const Rect r = Rounded(UISystem::ScreenRect(*o, screen));
        const float scale = UISystem::ScaleFor(*o, screen);
        const std::optional<Rect> clip = UISystem::ClipRect(*o, screen);
        if (clip && !clip->Overlaps(r)) continue;
        // Marks where this object's quads begin; ClipQuads must not touch those of earlier
        // objects, which may have another clip.
        const size_t first = list.screen.size();
        const auto* image = o->GetComponent<Image>();
        const bool showImage = image && image->enabled;
        if (showImage) AddImage(*o, *image, r, alpha, scale, list.screen);
        if (const auto* slider = o->GetComponent<Slider>(); slider && slider->enabled)
            AddSlider(*slider, r, alpha, showImage, list.screen);
        if (const auto* label = o->GetComponent<Label>(); label && label->enabled && text)
            AddLabel(*label, r, alpha, scale, *text, list.screen);
        if (clip) ClipQuads(list.screen, first, Rounded(*clip));
    }
}

}  // namespace furrow
