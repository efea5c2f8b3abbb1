/*
 * Builds a fixed, repeatable load for timing the renderer: pictures are computed in memory, and
 * positions, tiles and layers come from modular arithmetic on loop counters, with no random
 * source, so two runs build the same scene. The art is made once, on the first request, and the
 * scene code then looks its pictures up by the name "stress/N", where 0 to 7 are full squares and
 * 8 to 15 are round. The HUD is added last, after the world, lights and camera.
 */
#include "StressScene.hpp"

#include <string>

#include "content/GameContent.hpp"
#include "content/PixelArtLoader.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/Slider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow::Bench {
namespace {

// Far larger than the view: at zoom 2 the camera spans 40 × 22.5 cells, so about 900 of the 10,000
// ground cells are in sight.
constexpr int kMapCells = 100;
constexpr int kSprites = 1000;
// The camera's orthographic size (half the view's height in world units) for a zoom in screen pixels
// per art pixel (16 art pixels per cell).
constexpr float SizeForZoom(float zoom) {
    // At zoom 2 this gives 720 / 64 = 11.25, a view 22.5 cells high; at zoom 2.5 it gives 9, a
    // view 18 cells high.
    return float(kHeight) / (2.0f * 16 * zoom);
}

// One atlas of 16×16 pictures: eight tiles and eight sprites, as an art file of the game would be.
Assets MakeArt() {
    Assets art;
    Bitmap atlas;
    atlas.name = "stress";
    atlas.width = 128;
    atlas.height = 32;
    atlas.pixels.resize(size_t(atlas.width) * size_t(atlas.height));
    for (int y = 0; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x) {
            const int picture = x / 16, px = x % 16, py = y % 16;
            const uint32_t hue = uint32_t(picture * 37 + (y / 16) * 90);
            // Red, green, blue and alpha run from the high byte down. The ranges keep each channel
            // inside its own byte: red ends at 223, green stays at 65 or more, and blue ends at 48
            // + 15 * 4 = 108.
            uint32_t p =
                (0x40u + hue % 160) << 24 | (0x90u - hue % 80) << 16 | (0x30u + (px ^ py) * 4) << 8 | 0xFF;
            // The sprites (second row) are round, with clear corners, like most game art.
            if (y >= 16 && (px - 7.5f) * (px - 7.5f) + (py - 7.5f) * (py - 7.5f) > 60) p = 0;
            atlas.Set(x, y, p);
        }
    // The sprites must point at the bitmap Add returns, since the local atlas is gone when this
    // function ends.
    const Bitmap& bitmap = art.bitmaps.Add(atlas);
    for (int i = 0; i < 16; ++i) {
        Sprite s;
        s.name = "stress/" + std::to_string(i);
        s.bitmap = &bitmap;
        // Picture 11, for example, lies at x = 48, y = 16: fourth column, second row.
        s.x = (i % 8) * 16;
        s.y = (i / 8) * 16;
        s.width = s.height = 16;
        const Sprite& stored = art.sprites.Add(s);
        art.tiles.Add(Tile{s.name, &stored, {}});
    }
    PixelArtLoader::LoadFile(GameContent::AssetRoot() + "/art/font.pxa", art);  // the HUD's letters
    return art;
}

// Offsets run inward from the anchor: positive from an anchor at 0, negative from one at 1.
GameObject& Control(Scene& scene, GameObject& parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject& o = scene.CreateObject("Control", &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

void AddLabel(GameObject& o, const std::string& text, float size) {
    auto& l = o.AddComponent<Label>();
    l.text = text;
    l.fontSize = size;
}

// The level's HUD: clock, day, gold, energy bar, an eight-slot inventory with counts, buttons, a slider.
void AddHud(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    AddLabel(Control(scene, canvas, {0, 0}, {140, 36}, {240, 48}), "Day 12  Monsoon", 28);
    AddLabel(Control(scene, canvas, {0.5f, 0}, {0, 36}, {200, 48}), "18:35", 36);
    AddLabel(Control(scene, canvas, {1, 0}, {-140, 36}, {240, 48}), "12,450 gold", 28);
    GameObject& bar = Control(scene, canvas, {0, 0}, {170, 90}, {300, 28});
    bar.AddComponent<Image>().color = {0.1f, 0.08f, 0.06f, 0.8f};
    // The fill is 8 units smaller than the bar each way, which leaves a 4-unit rim.
    auto& fill = Control(scene, bar, {0.5f, 0.5f}, {}, {292, 20}).AddComponent<Image>();
    fill.color = {0.9f, 0.7f, 0.2f, 1};
    fill.fillMethod = Image::Fill::Horizontal;
    fill.fillAmount = 0.7f;
    for (int i = 0; i < 8; ++i) {
        // Centres run from -252 to 252 in steps of 72, so the row is symmetric about the middle
        // with gaps of 8 between the slots.
        GameObject& slot = Control(scene, canvas, {0.5f, 1}, {float(i - 4) * 72 + 36, -52}, {64, 64});
        slot.AddComponent<Image>().color = {0.2f, 0.15f, 0.1f, 0.85f};
        Control(scene, slot, {0.5f, 0.5f}, {}, {48, 48}).AddComponent<Image>().sprite =
            StressArt().sprites.Find("stress/" + std::to_string(8 + i));
        AddLabel(Control(scene, slot, {1, 1}, {-14, -12}, {40, 24}), std::to_string(i * 7 + 3), 20);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& b = Control(scene, canvas, {1, 1}, {-70, -60 - 84.0f * float(i)}, {110, 72});
        b.AddComponent<Image>().color = {0.85f, 0.72f, 0.5f, 1};
        b.AddComponent<Button>();
        AddLabel(Control(scene, b, {0.5f, 0.5f}, {}, {110, 72}),
                 i == 0   ? "Menu"
                 : i == 1 ? "Bag"
                          : "Zoom",
                 24);
    }
    Control(scene, canvas, {0, 1}, {190, -40}, {300, 24}).AddComponent<Slider>().value = 0.4f;
}

// A layer over the ground with a picture in one cell of every `every`, as the level's water, cliff and
// forest layers are mostly empty.
void AddSparseLayer(Scene& scene, const char* name, int order, int every, int picture) {
    // As 7 shares no factor with 50, 25 or 8, each row gets one picture in every run of `every`
    // cells, shifted from row to row. With 50, row 0 fills x = 0 and 50, and row 1 fills x = 41
    // and 91.
    const Assets& art = StressArt();
    GameObject& layer = scene.CreateObject(name);
    auto& map = layer.AddComponent<Tilemap>();
    map.origin = {-kMapCells / 2.0f, -kMapCells / 2.0f, 0};
    map.sortingOrder = order;
    for (int y = 0; y < kMapCells; ++y)
        for (int x = 0; x < kMapCells; ++x)
            if ((x * 7 + y * 13) % every == 0)
                map.SetTile({x, y, 0}, art.tiles.Find("stress/" + std::to_string(picture)));
}

}  // namespace

const Assets& StressArt() {
    // Sprites and tiles in a scene are pointers into this object, so it has to outlive every scene
    // built from it.
    static const Assets art = MakeArt();
    return art;
}

void BuildStress(Scene& scene, float zoom) {
    const Assets& art = StressArt();
    GameObject& ground = scene.CreateObject("Ground");
    auto& map = ground.AddComponent<Tilemap>();
    map.origin = {-kMapCells / 2.0f, -kMapCells / 2.0f, 0};
    // Cells side by side differ by 3 or 5 modulo 8, so neighbours never show the same tile.
    for (int y = 0; y < kMapCells; ++y)
        for (int x = 0; x < kMapCells; ++x)
            map.SetTile({x, y, 0}, art.tiles.Find("stress/" + std::to_string((x * 3 + y * 5) % 8)));
    AddSparseLayer(scene, "Water", 1, 50, 8);
    AddSparseLayer(scene, "Mountains", 2, 25, 9);
    AddSparseLayer(scene, "Forest", 3, 8, 10);
    // 1,000 sprites spread over the view (40 × 22.5 cells at zoom 2), in three layers.
    const char* layers[] = {"Objects", "Player", "Effects"};
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = scene.CreateObject("Sprite");
        // The two remainders repeat together only after 16,770 steps, so no two of the 1,000
        // sprites share a position.
        o.SetLocalPosition(
            {float((i * 37) % 390) / 10.0f - 19.5f, float((i * 53) % 215) / 10.0f - 10.75f, 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        // Picture, layer and order cycle by 8, 3 and 5, which share no factor, so all 120
        // combinations occur.
        r.sprite = art.sprites.Find("stress/" + std::to_string(8 + i % 8));
        r.sortingLayer = layers[i % 3];
        r.sortingOrder = i % 5;
    }
    GameObject& global = scene.CreateObject("Night");
    auto& night = global.AddComponent<Light2D>();
    night.lightType = Light2D::Kind::Global;
    night.color = {0.35f, 0.4f, 0.65f, 1};
    for (int i = 0; i < 4; ++i) {
        GameObject& o = scene.CreateObject("Torch");
        // Torches stand at x = -13.5, -4.5, 4.5 and 13.5, with y alternating between -4 and 4; at
        // radius 3 their circles do not overlap.
        o.SetLocalPosition({float(i) * 9 - 13.5f, float(i % 2) * 8 - 4, 0});
        auto& l = o.AddComponent<Light2D>();
        l.color = {1, 0.75f, 0.4f, 1};
        l.intensity = 0.6f;
        l.pointLightOuterRadius = 3;
    }
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>().orthographicSize = SizeForZoom(zoom);
    AddHud(scene);
}

}  // namespace furrow::Bench
