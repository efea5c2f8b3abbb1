// The draw list made from a scene: order, placement, culling, lights and the UI's looks.
#include <gtest/gtest.h>

#include "frontend/SceneDrawer.hpp"
#include "frontend/SortingLayers.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/GridLayout.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/ScrollRect.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {
namespace {

// Text as a box of the requested size, so layout can be checked without a font.
class BoxText final : public TextRasterizer {
public:
    // Every text becomes a solid box 10 pixels wide per character and as high as the requested
    // pixel size, so "Gold" at size 24 gives 40 x 24. The wrap width is recorded but has no effect
    // on the box. The same bitmap is refilled on each call, so a result describes only the latest
    // text.
    const Bitmap* Render(const TextRequest& request, TextureRef& texture) override {
        last = request;
        box.width = int(request.text.size()) * 10;
        box.height = request.pixelSize;
        box.pixels.assign(size_t(box.width) * size_t(box.height), 0xFFFFFFFFu);
        texture = {7, &box};
        return &box;
    }
    // Holds only the latest request. When a scene has several labels, this shows which of them was
    // drawn last.
    TextRequest last;
    Bitmap box;
};

class SceneDrawerTest : public ::testing::Test {
protected:
    SceneDrawerTest() : engine(settings, assets) {
        pixel.name = "pixel";
        pixel.width = pixel.height = 16;
        // 256 is 16 x 16, one entry per pixel; keep it in step with the width and height set
        // above.
        pixel.pixels.assign(256, 0xFFFFFFFFu);
        sprite.bitmap = &pixel;
        sprite.width = sprite.height = 16;
        // The scene is registered with an empty builder, so each test starts from a bare scene.
        // LoadNow makes it the active one, and scene() dereferences that pointer, so both steps
        // have to come before a helper adds objects.
        engine.scenes.Register("Test", 0, [](Scene&) {});
        engine.LoadNow("Test");
    }
    Scene& scene() { return *engine.activeScene(); }

    // A camera at the origin showing 720 / (2 × 7.5) = 48 screen pixels per unit: zoom 3.
    void AddCamera(Vector2 at = {}) {
        GameObject& o = scene().CreateObject("Main Camera");
        o.tag = "MainCamera";
        o.SetLocalPosition({at.x, at.y, 0});
        o.AddComponent<Camera>().orthographicSize = 7.5f;
    }
    // Adds a one-unit sprite (16 art pixels) and returns its renderer, so that a test can go on to
    // flip, scale or disable it. The red channel is (order + 10) / 100: order 3 gives 0.13 and
    // order -2 gives 0.08. Sprites of equal order share a colour and can only be told apart by
    // position.
    SpriteRenderer& AddSprite(const std::string& name, Vector2 at, const std::string& layer, int order) {
        GameObject& o = scene().CreateObject(name);
        o.SetLocalPosition({at.x, at.y, 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = &sprite;
        r.sortingLayer = layer;
        r.sortingOrder = order;
        r.color = {float(order + 10) / 100, 0, 0, 1};  // tells the quads apart
        return r;
    }
    // With anchors and pivot all at zero, the control's top-left corner lies 100 right of and 50
    // below that of its parent. A 200 x 20 control directly on an unscaled canvas therefore covers
    // (100, 50) to (300, 70) on the screen.
    GameObject& AddControl(GameObject& parent, Vector2 size) {
        GameObject& o = scene().CreateObject("Control", &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = {100, 50};
        rt.sizeDelta = size;
        return o;
    }
    // Each call fills a fresh list, but the drawer is the same one throughout the test. Whatever
    // it keeps between builds, such as the tile chunks, survives from one call to the next, and
    // the tile map tests depend on that.
    DrawList Build() {
        DrawList list;
        drawer.Build(engine, list);
        return list;
    }

    // Declaration order matters here: the engine is constructed from settings and assets, and the
    // drawer from the address of text, so those members have to come first.
    MemorySettingsStore settings;
    Assets assets;
    Engine engine;
    Bitmap pixel;
    Sprite sprite;
    BoxText text;
    SceneDrawer drawer{&text};
};

// A rank is the layer's index in back-to-front order, Ground being 0 and Top 5. A name outside the
// list gets Default's rank of 1, so it sorts among the default sprites instead of falling behind
// or in front of everything.
TEST(SortingLayersTest, KnownLayersInOrderAndUnknownAsDefault) {
    const std::vector<std::string> order = {"Ground", "Default", "Objects", "Player", "Effects", "Top"};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(SortingLayers::Rank(order[i]), int(i)) << order[i];
    EXPECT_EQ(SortingLayers::Rank("Clouds"), SortingLayers::Rank("Default"));
    EXPECT_EQ(SortingLayers::Rank(""), SortingLayers::Rank("Default"));
}

// The sprite is active and at the origin, so the missing camera is the only thing that can keep
// the world empty.
TEST_F(SceneDrawerTest, NoCameraDrawsNoWorld) {
    AddSprite("a", {}, "Default", 0);
    EXPECT_FALSE(Build().HasWorld());
}

TEST_F(SceneDrawerTest, SpritesSortByLayerThenOrderThenCreation) {
    AddCamera();
    struct Case {
        const char* layer;
        int order;
    };
    // Created in this order; expected drawing order by the index in `want`.
    const std::vector<Case> created = {{"Top", 0},     {"Ground", 3},  {"Player", -2}, {"Ground", 1},
                                       {"Mystery", 0}, {"Default", 0}, {"Player", -2}};
    std::vector<SpriteRenderer*> renderers;
    for (size_t i = 0; i < created.size(); ++i)
        renderers.push_back(
            &AddSprite("s" + std::to_string(i), {float(i) * 0.1f, 0}, created[i].layer, created[i].order));
    // The two Ground sprites come first, order 1 (index 3) before order 3 (index 1). "Mystery"
    // ranks as Default, so 4 and 5 tie on layer and order and keep their order of creation, as do
    // the two Player sprites 2 and 6. Top ends the list although it was created first.
    const std::vector<int> want = {3, 1, 4, 5, 2, 6, 0};
    const DrawList list = Build();
    ASSERT_EQ(list.world.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const Vector2 at = list.world[i].corners[0];
        // The sprites stand 0.1 units apart, which is 1.6 art pixels, so a quad's distance from
        // the first one drawn tells where it came from. Both corners may be rounded by up to half
        // an art pixel, hence the tolerance of just over 1.
        const Vector2 expected = list.world[0].corners[0] + Vector2{float(want[i] - want[0]) * 1.6f, 0};
        EXPECT_NEAR(at.x, expected.x, 1.01f) << "position " << i;
        EXPECT_EQ(list.world[i].color, renderers[size_t(want[i])]->color) << "position " << i;
    }
}

TEST_F(SceneDrawerTest, SpriteLandsOnWholeArtPixelsAtItsPivot) {
    AddCamera();
    sprite.pivot = {0.5f, 0};  // bottom centre, as characters stand
    AddSprite("a", {1, 2}, "Default", 0);
    const DrawList list = Build();
    ASSERT_EQ(list.world.size(), 1u);
    // Corners run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom
    // left. Y grows downwards, so corner 2 minus corner 0 is the size of an upright quad.
    const Quad& q = list.world[0];
    EXPECT_TRUE(q.upright);
    EXPECT_FLOAT_EQ(q.corners[2].x - q.corners[0].x, 16);
    EXPECT_FLOAT_EQ(q.corners[2].y - q.corners[0].y, 16);
    // The pivot (bottom centre) lands where the camera puts (1, 2) on the screen.
    const Vector2 pivotInBuffer{(q.corners[0].x + q.corners[2].x) / 2, q.corners[2].y};
    // The quads are in the pixels of the world buffer, which is then stretched over worldOnScreen.
    // Dividing the stretched width by the buffer's width gives the screen pixels per art pixel,
    // here 3, and a buffer point reaches the screen as the rectangle's minimum plus the point
    // times that zoom.
    const float zoom = (list.worldOnScreen.xMax - list.worldOnScreen.xMin) / float(list.worldWidth);
    const Vector2 onScreen{list.worldOnScreen.xMin + pivotInBuffer.x * zoom,
                           list.worldOnScreen.yMin + pivotInBuffer.y * zoom};
    const Vector2 want = Camera::main(scene())->WorldToScreenPoint({1, 2, 0});
    // Snapping to whole art pixels may move the sprite by up to half of one, which is 1.5 screen
    // pixels at zoom 3. The extra 0.01 allows for float error.
    EXPECT_NEAR(onScreen.x, want.x, zoom / 2 + 0.01f);
    EXPECT_NEAR(onScreen.y, want.y, zoom / 2 + 0.01f);
    EXPECT_FLOAT_EQ(zoom, 3);
}

TEST_F(SceneDrawerTest, RotatedScaledAndMirroredSprites) {
    AddCamera();
    auto& turned = AddSprite("turned", {}, "Default", 0);
    turned.gameObject().SetLocalRotation(90);
    auto& mirrored = AddSprite("mirrored", {}, "Default", 1);
    mirrored.flipX = true;
    mirrored.gameObject().SetLocalScale({2, 1, 1});
    const DrawList list = Build();
    ASSERT_EQ(list.world.size(), 2u);
    const Quad& t = list.world[0];
    // Turning moves the corner points but not their numbering: corner 0 is still the picture's top
    // left, wherever it ends up. That is why the checks below compare corners by number to find
    // the direction of the turn.
    EXPECT_FALSE(t.upright);
    // A quarter turn counter-clockwise: the top-left corner goes to the bottom-left, the bottom-left
    // to the bottom-right.
    EXPECT_NEAR(t.corners[3].x, t.corners[0].x + 16, 0.01f);
    EXPECT_NEAR(t.corners[0].y, t.corners[1].y + 16, 0.01f);
    const Quad& m = list.world[1];
    // flipX swaps the two ends of the source range and leaves the corners in their usual order, so
    // the width below stays positive: 16 pixels at scale 2 make 32.
    EXPECT_GT(m.u0, m.u1) << "mirrored source";
    EXPECT_FLOAT_EQ(m.corners[1].x - m.corners[0].x, 32);
}

TEST_F(SceneDrawerTest, NegativeScaleMirrorsAboutThePivot) {
    AddCamera();
    sprite.pivot = {0.25f, 0};
    // The reference quad is built with the sprite alone in the scene and unscaled. The renderer is
    // disabled only after the build, so that it is missing from the later lists, which must hold
    // exactly one quad.
    const Quad plain = [&] {
        auto& r = AddSprite("plain", {}, "Default", 0);
        const DrawList list = Build();
        r.enabled = false;
        return list.world.at(0);
    }();
    struct Case {
        Vector3 scale;
        bool mirroredAcross, mirroredDown;
    };
    // One case for each axis and one for both together, since mirroring across and mirroring down
    // have to work independently of each other.
    for (const Case& c :
         {Case{{-1, 1, 1}, true, false}, Case{{1, -1, 1}, false, true}, Case{{-1, -1, 1}, true, true}}) {
        auto& r = AddSprite("scaled", {}, "Default", 0);
        r.gameObject().SetLocalScale(c.scale);
        const DrawList list = Build();
        // The object stays in the scene, so it has to be switched off before the next case, or
        // that build would hold two quads.
        r.enabled = false;
        ASSERT_EQ(list.world.size(), 1u) << c.scale.x << "," << c.scale.y;
        const Quad& q = list.world[0];
        SCOPED_TRACE(testing::Message() << "scale " << c.scale.x << "," << c.scale.y);
        EXPECT_TRUE(q.upright);
        EXPECT_FLOAT_EQ(q.corners[2].x - q.corners[0].x, 16) << "drawn the right way round, so it shows";
        EXPECT_FLOAT_EQ(q.corners[2].y - q.corners[0].y, 16);
        // The mirroring shows in the source range alone, as with flipX. The corners keep their
        // order, which the positive 16 x 16 size above confirms.
        EXPECT_EQ(q.u0 > q.u1, c.mirroredAcross);
        EXPECT_EQ(q.v0 > q.v1, c.mirroredDown);
        // The pivot, a quarter in from the left and at the bottom, stays where it was.
        const float pivotX = c.mirroredAcross ? q.corners[1].x - 4 : q.corners[0].x + 4;
        // The pivot is 0.25 x 16 = 4 pixels in from the picture's left edge. Mirrored across, that
        // edge is on the right, so the 4 are taken off corner 1. Mirrored down, the picture's
        // bottom edge, where the pivot lies, becomes the top of the quad, which is corner 0.
        const float pivotY = c.mirroredDown ? q.corners[0].y : q.corners[2].y;
        EXPECT_FLOAT_EQ(pivotX, plain.corners[0].x + 4);
        EXPECT_FLOAT_EQ(pivotY, plain.corners[2].y);
    }
}

// The 1280-pixel screen at 48 pixels per unit shows about 13.3 units to either side of the camera,
// so x = 3 is in view and x = 100 is not. The other two stand at the centre of the view and are
// dropped for being inactive or disabled, not for where they are.
TEST_F(SceneDrawerTest, SpritesOutsideTheViewAreLeftOut) {
    AddCamera();
    AddSprite("near", {3, 0}, "Default", 0);
    AddSprite("far", {100, 0}, "Default", 0);
    AddSprite("hidden", {0, 0}, "Default", 0).gameObject().SetActive(false);
    AddSprite("off", {0, 0}, "Default", 0).enabled = false;
    EXPECT_EQ(Build().world.size(), 1u);
}

TEST_F(SceneDrawerTest, WhatLiesOutsideTheCamerasAreaIsCoveredWithTheBackground) {
    AddCamera();
    AddSprite("inside", {0, 0}, "Default", 0);
    GameObject& area = scene().CreateObject("House");
    // A square of 4 x 4 units round the camera, 64 x 64 art pixels, far smaller than the view. The
    // virtual camera's confiner below is what makes it the camera's area.
    area.AddComponent<PolygonCollider2D>().points = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    scene().CreateObject("CameraRig").AddComponent<VirtualCamera>().confiner =
        area.GetComponent<PolygonCollider2D>();
    const DrawList list = Build();
    ASSERT_EQ(list.world.size(), 5u) << "the sprite, then a cover above, below, left and right";
    const int w = list.worldWidth, h = list.worldHeight;
    float covered = 0;
    // Index 0 is the sprite. The covers have to come after it in the list, because later quads
    // paint over earlier ones and so hide what reaches beyond the area.
    for (size_t i = 1; i < list.world.size(); ++i) {
        const Quad& q = list.world[i];
        EXPECT_TRUE(q.texture.IsSolid());
        EXPECT_EQ(q.color, list.background);
        covered += (q.corners[2].x - q.corners[0].x) * (q.corners[2].y - q.corners[0].y);
    }
    // The covers' areas are added up, so a gap between them would make the sum too small, and an
    // overlap or a cover reaching into the square would make it too large.
    EXPECT_FLOAT_EQ(covered, float(w * h - 64 * 64)) << "everything but the 4 x 4 units of the area";
}

TEST_F(SceneDrawerTest, GlobalLightTintsAndPointLightsGlow) {
    AddCamera();
    GameObject& g = scene().CreateObject("Global");
    auto& global = g.AddComponent<Light2D>();
    global.lightType = Light2D::Kind::Global;
    global.color = {0.5f, 0.6f, 0.8f, 1};
    GameObject& p = scene().CreateObject("Torch");
    auto& torch = p.AddComponent<Light2D>();
    torch.intensity = 0.3f;
    torch.pointLightOuterRadius = 2;
    GameObject& d = scene().CreateObject("Dark");
    d.AddComponent<Light2D>().intensity = 0;
    const DrawList list = Build();
    // A global light produces no quad of its own; its colour becomes the tint of the whole list.
    // That leaves the torch as the only entry in lights.
    EXPECT_EQ(list.tint, (Color{0.5f, 0.6f, 0.8f, 1}));
    ASSERT_EQ(list.lights.size(), 1u) << "a light of no intensity adds nothing";
    EXPECT_EQ(list.lights[0].blend, Blend::Add);
    // Intensity is carried in the quad's alpha, and the quad spans the light's diameter: radius 2
    // gives 4 units, or 64 art pixels.
    EXPECT_FLOAT_EQ(list.lights[0].color.a, 0.3f);
    EXPECT_FLOAT_EQ(list.lights[0].corners[2].x - list.lights[0].corners[0].x, 64);
}

TEST_F(SceneDrawerTest, TileMapIsDrawnAsChunksAndKeptWhileUnchanged) {
    AddCamera();
    Tile grass{"grass", &sprite, {}};
    auto& map = scene().CreateObject("Ground").AddComponent<Tilemap>();
    // Fills 80 x 10 cells, from -40 to 39 across and -5 to 4 down, so the map reaches beyond the
    // view on both sides.
    for (int y = -5; y < 5; ++y)
        for (int x = -40; x < 40; ++x) map.SetTile({x, y, 0}, &grass);
    DrawList list = Build();
    const size_t chunks = list.world.size();
    EXPECT_GE(chunks, 2u);  // 80 cells across: more than one chunk of 32
    // The count is read after the first build has drawn the chunks. Later checks compare with this
    // value, so they hold however many chunks that build needed.
    const uint64_t bakes = drawer.world().chunks().bakeCount();
    Build();
    EXPECT_EQ(drawer.world().chunks().bakeCount(), bakes) << "nothing changed, nothing redrawn";
    map.SetTile({0, 0, 0}, &grass);  // same tile again: the revision rises but the cells are the same
    Build();
    EXPECT_EQ(drawer.world().chunks().bakeCount(), bakes);
    // Clearing a cell really changes its contents, unlike setting the same tile again, so exactly
    // one more bake is expected.
    map.SetTile({0, 0, 0}, nullptr);
    Build();
    EXPECT_EQ(drawer.world().chunks().bakeCount(), bakes + 1) << "only the chunk holding the cell";
}

// A winter material swaps each tile's sprite for its look; tiles it has no look for stay as they are.
TEST_F(SceneDrawerTest, AMaterialRedrawsTheMapWithItsLooks) {
    AddCamera();
    Bitmap snowPixels = pixel;
    // A pixel value that differs from the plain sprite's white, so that one sample from the chunk
    // tells which picture was drawn there.
    snowPixels.pixels.assign(256, 0x0000FFFFu);
    Sprite snow = sprite;
    // The copied sprite still points at the white bitmap, so it has to be redirected to the snow
    // pixels.
    snow.bitmap = &snowPixels;
    // Shares its picture with the grass sprite but is a separate object. The material lists its
    // looks by sprite address, so an entry for &sprite does not match this one.
    Sprite rock = sprite;  // no winter look
    Tile grass{"grass", &sprite, {}}, stone{"stone", &rock, {}};
    auto& map = scene().CreateObject("Ground").AddComponent<Tilemap>();
    map.SetTile({0, 0, 0}, &grass);
    map.SetTile({1, 0, 0}, &stone);
    // Builds the list anew on each call, so a sample reflects the material set just before it.
    // Cells are 16 pixels wide: cell 0 is read at x = 8 and cell 1 at x = 24. Both lie in one
    // chunk, hence the single quad.
    auto pixelAt = [&](int cellX) {
        const DrawList list = Build();
        EXPECT_EQ(list.world.size(), 1u);
        const Bitmap& chunk = *list.world.at(0).texture.bitmap;
        return chunk.At(cellX * 16 + 8, chunk.height - 8);  // the cell's centre, in the chunk's bottom row
    };
    EXPECT_EQ(pixelAt(0), 0xFFFFFFFFu);
    const Material winter{"winter", {{&sprite, &snow}}};
    map.material = &winter;
    EXPECT_EQ(pixelAt(0), 0x0000FFFFu) << "the chunk is drawn again in the look";
    EXPECT_EQ(pixelAt(1), 0xFFFFFFFFu) << "a sprite without a look keeps its own";
    // No cell has changed since the first sample, so the chunk's kept picture has to depend on the
    // material as well as on the cells. Without that the snow would stay.
    map.material = nullptr;
    EXPECT_EQ(pixelAt(0), 0xFFFFFFFFu);
}

// The UI goes to the screen list and needs no camera. A quarter of the 200-pixel bar is 50, so the
// quad ends at x = 150, and the group's alpha of 0.5 multiplies the image's own alpha of 1.
TEST_F(SceneDrawerTest, UiImageFillsFromTheLeftAndFadesWithItsGroup) {
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& bar = AddControl(canvas, {200, 20});
    bar.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = bar.AddComponent<Image>();
    image.fillMethod = Image::Fill::Horizontal;
    image.fillAmount = 0.25f;
    const DrawList list = Build();
    ASSERT_EQ(list.screen.size(), 1u);
    const Quad& q = list.screen[0];
    EXPECT_FLOAT_EQ(q.corners[0].x, 100);
    EXPECT_FLOAT_EQ(q.corners[2].x, 150);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
}

TEST_F(SceneDrawerTest, PressedAndDisabledButtonsLookDifferent) {
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        GameObject& b = AddControl(canvas, {50, 50});
        b.AddComponent<Image>();
        buttons.push_back(&b.AddComponent<Button>());
    }
    buttons[1]->pressed = true;
    buttons[2]->interactable = false;
    const DrawList list = Build();
    ASSERT_EQ(list.screen.size(), 3u);
    // Quads come in order of creation, so index i belongs to buttons[i]. The idle button keeps the
    // image's default colour, the pressed one gets darker but stays opaque, and the disabled one
    // turns partly transparent. Only the direction of each change is fixed, not the exact shade.
    EXPECT_EQ(list.screen[0].color, Color{});
    EXPECT_LT(list.screen[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(list.screen[1].color.a, 1.0f);
    EXPECT_LT(list.screen[2].color.a, 1.0f);
}

TEST_F(SceneDrawerTest, AViewportShowsOnlyThePartOfItsListInsideIt) {
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& viewport = AddControl(canvas, {200, 100});  // (100, 50) to (300, 150)
    GameObject& list = AddControl(viewport, {200, 180});
    list.GetComponent<RectTransform>()->anchoredPosition = {0, -30};  // scrolled 30 down the list
    // One cell is as wide as the list, so the grid makes a single column of rows 60 high. The
    // list's top lies at 50 - 30 = 20 on the screen, which is where the first row starts.
    list.AddComponent<GridLayout>().cellSize = {200, 60};
    viewport.AddComponent<ScrollRect>().content = list.GetComponent<RectTransform>();
    // The size of 1 x 1 and the offset from AddControl don't count here, since the grid places and
    // sizes its children. Four rows need 240 in height, more than the list's 180, so the last one
    // starts at 200, below the viewport.
    for (int i = 0; i < 4; ++i) AddControl(list, {1, 1}).AddComponent<Image>().sprite = &sprite;
    const DrawList drawn = Build();
    // Rows at 20, 80, 140 and 200 on the screen; the viewport keeps 50 to 150.
    struct Row {
        float top, bottom, v0, v1;
    };
    // The first row runs from 20 to 80 and loses its upper 30 of 60, so its source starts at 16 x
    // 30 / 60 = 8. The second is whole. The third runs from 140 to 200 and keeps 10 of 60, so its
    // source ends at 16 x 10 / 60, about 2.67.
    const Row rows[] = {{50, 80, 8, 16}, {80, 140, 0, 16}, {140, 150, 0, 16.0f / 6}};
    ASSERT_EQ(drawn.screen.size(), 3u) << "the row wholly below the viewport is left out";
    for (size_t i = 0; i < 3; ++i) {
        const Quad& q = drawn.screen[i];
        EXPECT_FLOAT_EQ(q.corners[0].y, rows[i].top) << i;
        EXPECT_FLOAT_EQ(q.corners[2].y, rows[i].bottom) << i;
        EXPECT_FLOAT_EQ(q.v0, rows[i].v0) << i << ": the picture is cut, not squeezed";
        EXPECT_FLOAT_EQ(q.v1, rows[i].v1) << i;
        EXPECT_FLOAT_EQ(q.corners[0].x, 100);
        EXPECT_FLOAT_EQ(q.corners[2].x, 300);
    }
}

TEST_F(SceneDrawerTest, LabelIsPlacedByItsAlignmentAtTheCanvasScale) {
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceHeight = 360;  // the 720-pixel screen doubles every size
    GameObject& box = AddControl(canvas, {100, 30});
    auto& label = box.AddComponent<Label>();
    label.text = "Gold";
    label.fontSize = 12;
    label.alignment = Label::Align::Right;
    const DrawList list = Build();
    ASSERT_EQ(list.screen.size(), 1u);
    // The font size and the wrap width are both scaled before the text is rendered: 12 becomes 24
    // and the box's 100 becomes 200. The text is made at its final size instead of being stretched
    // afterwards.
    EXPECT_EQ(text.last.pixelSize, 24);
    EXPECT_EQ(text.last.wrapWidth, 200);
    const Quad& q = list.screen[0];
    EXPECT_FLOAT_EQ(q.corners[2].x, 200 + 200);  // right edge of the box: 2 × (100 + 100)
    // "Gold" comes back 40 pixels wide from BoxText, so right alignment puts its left edge 40
    // short of the box's right edge at 400.
    EXPECT_FLOAT_EQ(q.corners[0].x, 400 - 40);
}

TEST_F(SceneDrawerTest, ALabelOutsideACanvasStandsInTheWorldBelowTheUi) {
    AddCamera();
    GameObject& cloud = scene().CreateObject("Cloud");
    cloud.SetLocalPosition({1, 2, 0});
    auto& label = cloud.AddComponent<Label>();
    label.text = "+5";
    label.fontSize = 8;  // art pixels: 24 screen pixels at zoom 3
    label.color = {0, 0, 0, 0.5f};
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    AddControl(canvas, {100, 30}).AddComponent<Label>().text = "Gold";

    const DrawList list = Build();
    ASSERT_EQ(list.screen.size(), 2u) << "each label once";
    // The world's label goes into the screen list as well, ahead of the UI's quads, so the UI is
    // painted over it.
    const Quad& q = list.screen[0];
    EXPECT_EQ(q.color, (Color{0, 0, 0, 0.5f}));
    // The camera at the origin puts the world's (1, 2) 48 and 96 pixels off the screen's centre.
    EXPECT_FLOAT_EQ((q.corners[0].x + q.corners[2].x) / 2, 640 + 48);
    EXPECT_FLOAT_EQ((q.corners[0].y + q.corners[2].y) / 2, 360 - 96);
    EXPECT_FLOAT_EQ(q.corners[2].y - q.corners[0].y, 24);
    EXPECT_EQ(text.last.text, "Gold") << "the UI's label comes after";

    // With the cloud's label disabled only the UI's label is left.
    label.enabled = false;
    EXPECT_EQ(Build().screen.size(), 1u);
}

}  // namespace
}  // namespace furrow
