/*
 * Turns the active objects of a scene into quads in the pixels of the world buffer. Draw takes the
 * view from the main camera, and Collect sorts the enabled components into sprites and tilemaps,
 * lights and effects. The sorted items are drawn first, then the particles, then the bars that
 * hide what lies outside the camera's area; lights go into a list of their own. The collected
 * lists hold raw pointers into the scene and are refilled by each Draw, so they mean nothing once
 * the scene has changed.
 */
#include "frontend/WorldDrawer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/SortingLayers.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEffect.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

namespace {

// Takes the bounds of all four corners because a rotated quad has no fixed top-left one. The
// bounds can reach into the view where the quad does not, so a few unseen quads pass. Touching an
// edge does not count as overlapping.
bool Overlaps(const Quad& q, int width, int height) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vector2& c : q.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return x1 > 0 && y1 > 0 && x0 < float(width) && y0 < float(height);
}

Color Times(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

void WorldDrawer::Collect(const Scene& scene) {
    std::vector<Item>& items = items_;
    items.clear();
    lights_.clear();
    effects_.clear();
    size_t sequence = 0;
    for (const auto& object : scene.objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& c : object->components()) {
            ++sequence;
            if (!c->enabled) continue;
            // By class name rather than dynamic_cast: this runs for every component of every frame.
            const std::string_view kind = c->ClassName();
            // The name must match exactly for the static_cast to hold; a component that reports
            // another name, even a derived one, is not drawn here.
            if (kind == SpriteRenderer::kClassName) {
                const auto* s = static_cast<const SpriteRenderer*>(c.get());
                // AddSprite dereferences the sprite without a check and relies on this one.
                if (s->sprite)
                    items.push_back(
                        {SortingLayers::Rank(s->sortingLayer), s->sortingOrder, sequence, s, nullptr});
            } else if (kind == Tilemap::kClassName) {
                const auto* m = static_cast<const Tilemap*>(c.get());
                items.push_back(
                    {SortingLayers::Rank(m->sortingLayer), m->sortingOrder, sequence, nullptr, m});
            } else if (kind == Light2D::kClassName) {
                // Lights and effects are not sorted; they keep scene order, which decides which
                // global light is the first.
                lights_.push_back(static_cast<const Light2D*>(c.get()));
            } else if (kind == ParticleEffect::kClassName) {
                effects_.push_back(static_cast<const ParticleEffect*>(c.get()));
            }
        }
    }
    // The scene sequence settles ties. std::sort is not stable, so without it two sprites of equal
    // layer and order could change places.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

void WorldDrawer::AddSprite(const SpriteRenderer& r, const WorldView& view, std::vector<Quad>& out) const {
    const Sprite& s = *r.sprite;
    if (!s.bitmap || s.width <= 0 || s.height <= 0) return;
    const GameObject& o = r.gameObject();
    const Vector3 scale = o.LossyScale();
    // Art pixels per sprite pixel: 1 when the sprite has the world's own density, 0.5 when it has
    // twice that. The lower bound prevents a division by zero.
    const float k = WorldView::kArtPixelsPerUnit / std::max(s.pixelsPerUnit, 0.01f);
    // Size in art pixels and the pivot's place, from the sprite's bottom-left.
    const float w = float(s.width) * k * scale.x, h = float(s.height) * k * scale.y;
    const float px = s.pivot.x * w, py = s.pivot.y * h;
    const Vector2 at = view.ToBuffer(o.Position().XY());
    Quad q;
    q.texture = TextureRef::ForAsset(s.bitmap);
    q.Source(float(s.x), float(s.y), float(s.x + s.width), float(s.y + s.height));
    // Only the source is swapped, so the picture is mirrored within its rectangle and the
    // rectangle keeps its place. A negative scale differs: it moves the rectangle to the other
    // side of the pivot.
    if (r.flipX) std::swap(q.u0, q.u1);
    q.color = r.color;
    // Full turns such as 360 or -720 come out as 0 and take the pixel-exact path.
    const float angle = std::fmod(o.Rotation(), 360.0f);
    if (angle == 0) {
        // Unrotated sprites land on whole art pixels, so they keep their exact pixel size.
        float x0 = std::round(at.x - px), y0 = std::round(at.y - (h - py));
        // The size is rounded apart from the position, so a moving sprite keeps its width: 15.6 is
        // always 16, wherever x0 lands.
        float x1 = x0 + std::round(w), y1 = y0 + std::round(h);
        // A negative scale mirrors about the pivot: the corners stay in order, the source turns round.
        if (x1 < x0) std::swap(x0, x1), std::swap(q.u0, q.u1);
        if (y1 < y0) std::swap(y0, y1), std::swap(q.v0, q.v1);
        q.corners[0] = {x0, y0};
        q.corners[1] = {x1, y0};
        q.corners[2] = {x1, y1};
        q.corners[3] = {x0, y1};
        q.upright = true;
    } else {
        const float rad = angle * std::numbers::pi_v<float> / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
        // Local corners (y up), rotated counter-clockwise, then flipped to the buffer's y-down.
        const Vector2 local[4] = {{-px, h - py}, {w - px, h - py}, {w - px, -py}, {-px, -py}};
        // Subtracting the rotated y turns it to y-down: at 90 degrees the local point (1, 0) lands
        // one pixel above the pivot. A negative scale needs no swap here, because a negative w or
        // h already makes the corners trade sides.
        for (int i = 0; i < 4; ++i)
            q.corners[i] = {at.x + local[i].x * cs - local[i].y * sn,
                            at.y - (local[i].x * sn + local[i].y * cs)};
        q.upright = false;
    }
    if (Overlaps(q, view.width, view.height)) out.push_back(q);
}

void WorldDrawer::AddTilemap(const Tilemap& map, const WorldView& view, std::vector<Quad>& out) {
    // A scratch list kept between calls for its memory, so the previous map's chunks must go
    // first.
    visible_.clear();
    chunks_.Visible(map, map.gameObject().id(), view.WorldBounds(), visible_);
    for (const TileChunkCache::Chunk& c : visible_) {
        // World y points up, so the top-left corner takes yMax.
        const Vector2 tl = view.ToBuffer({c.world.xMin, c.world.yMax});
        const Vector2 br = view.ToBuffer({c.world.xMax, c.world.yMin});
        // Each corner is rounded by itself: neighbouring chunks share a world edge, which then
        // rounds to the same pixel and leaves no seam.
        out.push_back(Quad::Rect(c.texture, std::round(tl.x), std::round(tl.y), std::round(br.x),
                                 std::round(br.y), Color{}));
    }
}

void WorldDrawer::AddLights(const WorldView& view, DrawList& list) const {
    bool haveGlobal = false;
    for (const Light2D* light : lights_) {
        if (light->lightType == Light2D::Kind::Global) {
            // The first global light rules, as there is meant to be only one.
            if (!haveGlobal) list.tint = Times(light->color, Clamp01(light->intensity));
            // Times keeps the light's own alpha, which must not reach the tint. Without a global
            // light the tint stays as it was handed in.
            list.tint.a = 1;
            haveGlobal = true;
            continue;
        }
        const float strength = Clamp01(light->intensity);
        const float radius = light->pointLightOuterRadius * WorldView::kArtPixelsPerUnit;
        if (strength <= 0 || radius <= 0) continue;
        const Vector2 at = view.ToBuffer(light->gameObject().Position().XY());
        // The glow picture is stretched over a square whose side is twice the radius, with the
        // light in its centre.
        Quad q = Quad::Rect(art_.Glow(), std::round(at.x - radius), std::round(at.y - radius),
                            std::round(at.x + radius), std::round(at.y + radius), light->color);
        // Intensity travels in the alpha and replaces that of the light's colour; with additive
        // blending, overlapping lights add up.
        q.color.a = strength;
        q.blend = Blend::Add;
        if (Overlaps(q, view.width, view.height)) list.lights.push_back(q);
    }
}

void WorldDrawer::HideOutsideConfiner(const Scene& scene, const WorldView& view, DrawList& list) const {
    // A view wider than its area (the house) would show the neighbouring regions of the map.
    const std::vector<VirtualCamera*> cams = scene.FindObjectsOfType<VirtualCamera>();
    // With several virtual cameras the last one found decides; without a camera or a confiner
    // nothing is hidden.
    const PolygonCollider2D* area = cams.empty() ? nullptr : cams.back()->confiner.Get();
    if (!area) return;
    const furrow::Rect r = area->WorldBounds();
    const Vector2 tl = view.ToBuffer({r.xMin, r.yMax}), br = view.ToBuffer({r.xMax, r.yMin});
    const float w = float(view.width), h = float(view.height);
    // Clamping gives an area that reaches past the view no bar on that side: an edge at -40
    // becomes 0. In a view 400 wide, an area from 60 to 340 gets bars from 0 to 60 and from 340 to
    // 400.
    const float x0 = std::clamp(std::round(tl.x), 0.0f, w), x1 = std::clamp(std::round(br.x), 0.0f, w);
    const float y0 = std::clamp(std::round(tl.y), 0.0f, h), y1 = std::clamp(std::round(br.y), 0.0f, h);
    const Color c = list.background;
    // The top and bottom bars take the full width and the side bars only the height between them,
    // so no pixel is covered twice.
    if (y0 > 0) list.world.push_back(Quad::Rect({}, 0, 0, w, y0, c));
    if (y1 < h) list.world.push_back(Quad::Rect({}, 0, y1, w, h, c));
    if (x0 > 0) list.world.push_back(Quad::Rect({}, 0, y0, x0, y1, c));
    if (x1 < w) list.world.push_back(Quad::Rect({}, x1, y0, w, y1, c));
}

void WorldDrawer::Draw(const Scene& scene, const Screen& screen, DrawList& list) {
    const Camera* camera = Camera::main(scene);
    // Without a usable camera the list is left untouched and the chunk cache does not age.
    if (!camera || !camera->IsActiveAndEnabled()) return;
    list.background = camera->backgroundColor;
    const WorldView view = WorldView::For(camera->gameObject().Position().XY(), camera->orthographicSize,
                                          screen.width, screen.height);
    list.worldWidth = view.width;
    list.worldHeight = view.height;
    list.worldOnScreen = view.onScreen;
    Collect(scene);
    for (const Item& item : items_) {
        if (item.sprite)
            AddSprite(*item.sprite, view, list.world);
        else
            AddTilemap(*item.map, view, list.world);
    }
    // Added after the sorted items, so particles lie over all sprites and tiles whatever their
    // sorting layer.
    particles_.Draw(effects_, scene.engine().time.time, view.width, view.height, art_, list.world);
    // Has to follow the particles, or those outside the area would show on top of the bars.
    HideOutsideConfiner(scene, view, list);
    AddLights(view, list);
    // Comes after every tilemap has asked for its chunks, so those in view are marked as used
    // before old ones are dropped.
    chunks_.EndFrame();
}

}  // namespace furrow
