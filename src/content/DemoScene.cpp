/*
 * Builds a demonstration scene entirely in code, with pictures computed pixel by pixel instead of
 * read from files. Register hands Build to the engine, and Build adds tile maps, sprites, lights
 * with rain, cameras and a canvas in turn. The parts share one set of art, made on first use and
 * kept for the whole run, because renderers and tiles hold pointers into it. One sprite, the
 * marker, is passed from AddSprites to AddCamera as the thing to follow.
 */
#include "content/DemoScene.hpp"

#include <cmath>

#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEffect.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/Slider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

namespace {

// The map's size in cells. AddTileMaps centres the map with it and AddCamera derives the camera
// bounds from it, so the two stay in step.
constexpr int kMapW = 40, kMapH = 24;

// Packs red into the highest byte and alpha into the lowest: Rgba(1, 0, 0) is 0xFF0000FF. Clamping
// keeps a channel within its 8 bits, so it cannot spill into the next; 0.5 becomes 127.5 and
// rounds to 128.
uint32_t Rgba(float r, float g, float b, float a = 1) {
    auto c = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255)); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// One 16 × 16 picture per shape, drawn by a function of the pixel.
template <class Shade>
void AddPicture(Assets& art, const std::string& name, Shade shade) {
    Bitmap b;
    b.name = "demo/" + name;
    b.width = b.height = 16;
    // 256 is 16 × 16 and must follow the width and height above.
    b.pixels.resize(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) b.Set(x, y, shade(x, y));
    // The bitmap is stored first because the sprite has to point at the stored one; `b` has been
    // moved from after this.
    const Bitmap& stored = art.bitmaps.Add(std::move(b));
    Sprite s;
    s.name = "demo/" + name;
    s.bitmap = &stored;
    s.width = s.height = 16;
    art.sprites.Add(s);
}

Assets MakeArt() {
    Assets art;
    const uint32_t outline = Rgba(0.15f, 0.1f, 0.1f);
    auto square = [&](uint32_t fill) {
        // The inner function captures by value, since `fill` is a parameter that is gone once
        // square() returns. The same holds for circle below.
        return [=](int x, int y) { return x == 0 || y == 0 || x == 15 || y == 15 ? outline : fill; };
    };
    auto circle = [&](uint32_t fill) {
        return [=](int x, int y) {
            // 7.5 is the middle of the pixels 0 to 15. In row 7, x = 0 lies about 7.52 away and is
            // clear, x = 1 about 6.52 away and is outline, x = 2 about 5.52 away and is filled.
            const float dx = float(x) - 7.5f, dy = float(y) - 7.5f, d = std::sqrt(dx * dx + dy * dy);
            return d > 7.5f ? 0u : d > 6.5f ? outline : fill;
        };
    };
    AddPicture(art, "red", square(Rgba(DemoScene::kRed.r, DemoScene::kRed.g, DemoScene::kRed.b)));
    AddPicture(art, "white", [](int, int) { return 0xFFFFFFFFu; });
    AddPicture(art, "yellow", square(Rgba(0.95f, 0.8f, 0.2f)));
    AddPicture(art, "green", square(Rgba(0.3f, 0.8f, 0.35f)));
    AddPicture(art, "blue", circle(Rgba(0.3f, 0.45f, 0.95f)));
    AddPicture(art, "cream", circle(Rgba(0.98f, 0.93f, 0.8f)));
    AddPicture(art, "arrow", [&](int x, int y) {  // points right; mirrored it points left
        return std::abs(y - 8) <= x / 2 && x < 14 ? Rgba(0.9f, 0.5f, 0.9f) : 0u;
    });
    AddPicture(art, "grass", [](int x, int y) {
        // A fixed pattern in place of random noise, so the picture is the same on each run. Along
        // a row, one pixel in eleven is darker.
        return ((x * 7 + y * 13) % 11 == 0) ? Rgba(0.36f, 0.62f, 0.3f) : Rgba(0.42f, 0.7f, 0.34f);
    });
    AddPicture(art, "path", [](int x, int y) {
        return ((x * 5 + y * 3) % 7 == 0) ? Rgba(0.62f, 0.5f, 0.34f) : Rgba(0.72f, 0.6f, 0.42f);
    });
    AddPicture(art, "water", [](int x, int y) {
        // Dashes four pixels long, eight apart, on rows 0, 6 and 12. Adding y shifts them: row 0
        // has them at x = 0 to 3 and 8 to 11, row 6 at 2 to 5 and 10 to 13.
        return (y % 6 == 0 && (x + y) % 8 < 4) ? Rgba(0.85f, 0.92f, 1.0f) : Rgba(0.6f, 0.75f, 0.95f);
    });
    AddPicture(art, "panel", [](int x, int y) {
        // The rim is two pixels wide, which AddButton's sliceBorder of 2 relies on.
        const bool rim = x < 2 || y < 2 || x > 13 || y > 13;
        return rim ? Rgba(0.35f, 0.24f, 0.16f) : Rgba(0.86f, 0.74f, 0.54f, 0.95f);
    });
    // Comes after the pictures, because a tile looks up the sprite that bears its own name.
    for (const char* name : {"grass", "path", "water"}) {
        Tile t;
        t.name = std::string("demo/") + name;
        t.sprite = art.sprites.Find(t.name);
        art.tiles.Add(t);
    }
    return art;
}

const Sprite* SpriteNamed(const std::string& name) {
    return DemoScene::Art().sprites.Find("demo/" + name);
}

// Returns the renderer so that callers can set colour or mirroring, and reach the object through
// it to turn or scale it.
SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const std::string& picture, Vector2 at,
                          const std::string& layer, int order) {
    GameObject& o = scene.CreateObject(name);
    o.SetLocalPosition({at.x, at.y, 0});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = SpriteNamed(picture);
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
}

void AddTileMaps(Scene& scene) {
    const Assets& art = DemoScene::Art();
    GameObject& grid = scene.CreateObject("Grid");
    GameObject& ground = scene.CreateObject("Ground", &grid);
    auto& map = ground.AddComponent<Tilemap>();
    // Half the size below zero, (-20, -12), puts the middle of the map at the world's origin while
    // cells count from 0.
    map.origin = {-kMapW / 2.0f, -kMapH / 2.0f, 0};
    // Row 9 and column 24 are path and cross each other; the rest is grass.
    for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x)
            map.SetTile({x, y, 0}, art.tiles.Find(y == 9 || x == 24 ? "demo/path" : "demo/grass"));
    // A pond on a layer of its own, tinted by the map's colour.
    GameObject& waterObject = scene.CreateObject("Water", &grid);
    auto& water = waterObject.AddComponent<Tilemap>();
    water.origin = map.origin;
    water.color = {0.8f, 0.9f, 1.0f, 1};
    water.sortingOrder = 1;
    // Columns 28 to 35 and rows 2 to 6, 40 cells. The shared origin makes them line up with the
    // ground's cells.
    for (int y = 2; y < 7; ++y)
        for (int x = 28; x < 36; ++x) water.SetTile({x, y, 0}, art.tiles.Find("demo/water"));
}

// `marker` is a reference to the caller's pointer, set by the last line here.
void AddSprites(Scene& scene, GameObject*& marker) {
    // This square and the next two share a layer and lie close together, so their orders 0, 1 and
    // -1 decide what covers what. "BehindRed" is created last yet has the lowest order, so
    // creation order cannot pass for sorting.
    AddSprite(scene, "RedSquare", "red", DemoScene::kRedSquare, "Objects", 0);
    AddSprite(scene, "BlueCircle", "blue", {DemoScene::kRedSquare.x + 0.6f, DemoScene::kRedSquare.y + 0.4f},
              "Objects", 1);
    AddSprite(scene, "BehindRed", "green", {DemoScene::kRedSquare.x - 0.6f, DemoScene::kRedSquare.y - 0.4f},
              "Objects", -1);
    AddSprite(scene, "WhiteSquare", "white", DemoScene::kWhiteSquare, "Objects", 0);
    auto& turned = AddSprite(scene, "Turned", "yellow", {-2, 2}, "Objects", 0);
    turned.gameObject().SetLocalRotation(30);
    turned.gameObject().SetLocalScale({1.5f, 1.5f, 1});
    auto& wide = AddSprite(scene, "Wide", "green", {2, 2.5f}, "Objects", 0);
    wide.gameObject().SetLocalScale({3, 1, 1});
    // Placed almost where "Wide" stands, on another layer, so that its half alpha has something to
    // blend with.
    auto& ghost = AddSprite(scene, "SeeThrough", "cream", {2.5f, 2.5f}, "Effects", 0);
    ghost.color = {1, 1, 1, 0.5f};
    AddSprite(scene, "Arrow", "arrow", {5, 2}, "Objects", 0);
    AddSprite(scene, "Mirrored", "arrow", {6.2f, 2}, "Objects", 0).flipX = true;
    auto& tinted = AddSprite(scene, "Tinted", "white", {8, 2}, "Objects", 0);
    tinted.color = {0.4f, 0.9f, 0.9f, 1};
    auto& under = AddSprite(scene, "OnTheGround", "yellow", {0, -3}, "Ground", 5);
    under.color = {1, 1, 1, 0.8f};
    marker = &AddSprite(scene, "Marker", "cream", {0, 0}, "Player", 0).gameObject();
}

void AddLights(Scene& scene) {
    GameObject& global = scene.CreateObject("GlobalLight");
    auto& dusk = global.AddComponent<Light2D>();
    dusk.lightType = Light2D::Kind::Global;
    dusk.color = DemoScene::kDusk;
    struct PointLight {
        const char* name;
        Vector2 at;
        Color color;
        float intensity, radius;
    };
    // The two point lights differ in these values alone. Their lightType is left at the
    // component's default; the global light above is the one that sets it.
    for (const PointLight& p : {PointLight{"Lamp", {4, -3}, {1.0f, 0.7f, 0.3f, 1}, 0.8f, 3},
                                PointLight{"Moonlight", {-6, -4}, {0.5f, 0.6f, 1.0f, 1}, 0.6f, 2.5f}}) {
        GameObject& o = scene.CreateObject(p.name);
        o.SetLocalPosition({p.at.x, p.at.y, 0});
        auto& l = o.AddComponent<Light2D>();
        l.color = p.color;
        l.intensity = p.intensity;
        l.pointLightOuterRadius = p.radius;
    }
    GameObject& rain = scene.CreateObject("Rain");
    auto& effect = rain.AddComponent<ParticleEffect>();
    effect.kind = "Rain";
    effect.emissionRate = 120;
    effect.playOnAwake = true;
}

void AddCamera(Scene& scene, GameObject& marker) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = DemoScene::kOrthographicSize;
    GameObject& bounds = scene.CreateObject("CameraBounds");
    auto& box = bounds.AddComponent<PolygonCollider2D>();
    // The shape serves as the confiner of the virtual camera below, so it is a trigger.
    box.isTrigger = true;
    // Gives 20 and 12, so the corners run from (-20, -12) to (20, 12), the same extent as the tile
    // map's.
    const float hw = kMapW / 2.0f, hh = kMapH / 2.0f;
    box.points = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    GameObject& rig = scene.CreateObject("CameraRig");
    rig.tag = "CameraRig";
    auto& cam = rig.AddComponent<VirtualCamera>();
    // The same size as the Camera's above, so both agree on how much is shown.
    cam.orthographicSize = DemoScene::kOrthographicSize;
    // Plain pointers to objects of this same scene; the marker and the bounds must exist for as
    // long as the rig uses them.
    cam.follow = &marker;
    cam.confiner = &box;
}

// Equal minimum and maximum anchors pin the control to one point of its parent, so sizeDelta is
// its actual size. The canvas controls pair an anchor of 0 with a positive offset and 1 with a
// negative one, which keeps them inside the edge.
GameObject& AddControl(Scene& scene, const std::string& name, GameObject& parent, Vector2 anchor, Vector2 at,
                       Vector2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

Label& AddLabel(Scene& scene, GameObject& o, const std::string& text, float size) {
    auto& label = o.AddComponent<Label>();
    label.text = text;
    label.fontSize = size;
    return label;
}

// The two callers place their buttons 220 apart, and a width of 200 leaves a gap of 20.
void AddButton(Scene& scene, GameObject& canvas, const std::string& name, Vector2 at, bool pressed) {
    GameObject& o = AddControl(scene, name, canvas, {1, 1}, at, {200, 64});
    auto& image = o.AddComponent<Image>();
    image.sprite = SpriteNamed("panel");
    image.sliceBorder = 2;
    // Set directly, so the pressed look can be seen without any input.
    o.AddComponent<Button>().pressed = pressed;
    GameObject& text = AddControl(scene, name + "Text", o, {0.5f, 0.5f}, {}, {200, 64});
    AddLabel(scene, text, pressed ? "Pressed" : "Button", 26).color = {0.25f, 0.16f, 0.1f, 1};
    // The label was added to this object one line earlier, so GetComponent finds it.
    text.GetComponent<Label>()->outline = false;
}

void AddCanvas(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& title = AddControl(scene, "Title", canvas, {0.5f, 0}, {0, 40}, {800, 56});
    AddLabel(scene, title, DemoScene::kTitle, 40);

    GameObject& barBack = AddControl(scene, "EnergyBack", canvas, {0, 0}, {170, 110}, {300, 32});
    barBack.AddComponent<Image>().color = {0.1f, 0.08f, 0.06f, 0.8f};
    // Centred in its 300 × 32 back, 292 × 24 leaves a margin of 4 on each side.
    GameObject& bar = AddControl(scene, "EnergyFill", barBack, {0.5f, 0.5f}, {}, {292, 24});
    auto& fill = bar.AddComponent<Image>();
    fill.color = {0.95f, 0.75f, 0.2f, 1};
    fill.fillMethod = Image::Fill::Horizontal;
    // With a horizontal fill, 0.6 of 292 shows about 175 units of the bar.
    fill.fillAmount = 0.6f;
    GameObject& icon = AddControl(scene, "Icon", canvas, {0, 0}, {360, 110}, {48, 48});
    icon.AddComponent<Image>().sprite = SpriteNamed("yellow");

    GameObject& slider = AddControl(scene, "Zoom", canvas, {0, 1}, {200, -60}, {320, 28});
    auto& s = slider.AddComponent<Slider>();
    s.value = 0.3f;

    AddButton(scene, canvas, "Button", {-140, -60}, false);
    AddButton(scene, canvas, "PressedButton", {-360, -60}, true);

    GameObject& faded = AddControl(scene, "Faded", canvas, {1, 0}, {-170, 110}, {300, 80});
    // The alpha belongs to the group, not to the image or label: "FadedText" is a child of this
    // object and sets no alpha itself, so it shows whether the fade reaches children.
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    faded.AddComponent<Image>().color = {0.1f, 0.1f, 0.2f, 1};
    GameObject& fadedText = AddControl(scene, "FadedText", faded, {0.5f, 0.5f}, {}, {300, 80});
    AddLabel(scene, fadedText, "Faded group", 28);
}

}  // namespace

const Assets& DemoScene::Art() {
    // A static local is made on the first call, exactly once, and lives until the program ends, so
    // pointers to its sprites and tiles stay good across scene loads.
    static const Assets art = MakeArt();
    return art;
}

void DemoScene::Build(Scene& scene) {
    AddTileMaps(scene);
    GameObject* marker = nullptr;
    AddSprites(scene, marker);
    AddLights(scene);
    // Must follow AddSprites: `marker` is null until that call has set it, and it is dereferenced
    // here.
    AddCamera(scene, *marker);
    AddCanvas(scene);
}

void DemoScene::Register(Engine& engine) {
    // Passes Build as a function to be called later; registering creates no objects.
    engine.scenes.Register(kName, kBuildIndex, Build);
}

}  // namespace furrow
