// The questions and screens drawn on a framed panel (the menu's credits, new-game question and backup
// offer, the level's sleep and leave questions): the letters of every text over the panel, laid out in the
// game's pixel font as the frame lays them out, stay inside its frame, whose edge is the panel picture's
// sliced border drawn at the interface's scale, on a phone held sideways and upright.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "content/MenuScene.hpp"
#include "frontend/PixelFontRasterizer.hpp"
#include "frontend/UiDrawer.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/UISystem.hpp"

namespace furrow {
namespace {

struct Built {
    const char* name;
    int buildIndex;
    std::function<void(Scene&, const std::string&, std::vector<std::string>&)> build;
};

const Built kScenes[] = {
    {MenuScene::kName, MenuScene::kBuildIndex, &MenuScene::BuildInto},
    {MainLevelScene::kName, MainLevelScene::kBuildIndex, &MainLevelScene::BuildInto},
};

// The panel's frame: its sliced border and the bevel line inside it, one sprite pixel more.
Rect Inside(const GameObject& panel, const Image& image, const Screen& screen) {
    const float edge =
        float(image.sliceBorder + 1) * UiDrawer::kUnitsPerSpritePixel * UISystem::ScaleFor(panel, screen);
    Rect r = UISystem::ScreenRect(panel, screen);
    r.xMin += edge, r.xMax -= edge, r.yMin += edge, r.yMax -= edge;
    return r;
}

// Where the frame draws a label's letters: centred in height, placed across by its alignment.
Rect Letters(const GameObject& o, const Label& label, const Screen& screen, PixelFontRasterizer& text) {
    const Rect r = UISystem::ScreenRect(o, screen);
    TextRequest request;
    request.text = label.text;
    request.pixelSize = int(label.fontSize * UISystem::ScaleFor(o, screen) + 0.5f);
    request.outline = label.outline;
    request.wrapWidth = int(r.xMax - r.xMin);
    request.alignment = label.alignment;
    TextureRef texture;
    const Bitmap* drawn = text.Render(request, texture);
    if (!drawn) return {r.xMin, r.yMin, r.xMin, r.yMin};
    const float w = float(drawn->width), h = float(drawn->height);
    float x = r.xMin;
    if (label.alignment == Label::Align::Center) x = (r.xMin + r.xMax - w) / 2;
    if (label.alignment == Label::Align::Right) x = r.xMax - w;
    const float y = (r.yMin + r.yMax - h) / 2;
    return {x, y, x + w, y + h};
}

void ExpectInside(const GameObject& o, const Rect& frame, const Screen& screen, PixelFontRasterizer& text,
                  const std::string& scene) {
    if (const Label* label = o.GetComponent<Label>(); label && !label->text.empty()) {
        const Rect r = Letters(o, *label, screen, text);
        EXPECT_TRUE(r.xMin >= frame.xMin && r.xMax <= frame.xMax && r.yMin >= frame.yMin &&
                    r.yMax <= frame.yMax)
            << scene << ": " << o.Path() << " runs over its panel's frame on " << screen.width << "x"
            << screen.height;
    }
    for (const GameObject* child : o.children()) ExpectInside(*child, frame, screen, text, scene);
}

TEST(PanelTextTest, TheLettersOfEveryTextOverAFramedPanelStayInsideItsFrame) {
    Assets assets;
    std::vector<std::string> artProblems;
    GameContent::LoadAssets(assets, artProblems);  // the art's own tests judge its problems
    PixelFontRasterizer text;
    text.Use(assets);
    for (const Built& built : kScenes) {
        MemorySettingsStore store;
        Engine engine(store, assets);
        std::vector<std::string> problems;
        engine.scenes.Register(built.name, built.buildIndex,
                               [&](Scene& s) { built.build(s, GameContent::AssetRoot(), problems); });
        ASSERT_TRUE(engine.LoadNow(built.name));
        size_t framed = 0;
        for (const auto& o : engine.activeScene()->objects()) {
            const GameObject* panel = nullptr;
            for (const GameObject* child : o->children())
                if (child->name == "Panel") panel = child;
            const Image* image = panel ? panel->GetComponent<Image>() : nullptr;
            if (!image || image->sliceBorder <= 0 || !panel->children().empty()) continue;
            ++framed;
            for (Screen screen : {Screen{1280, 720}, Screen{720, 1280}})
                for (const GameObject* sibling : o->children())
                    if (sibling != panel)
                        ExpectInside(*sibling, Inside(*panel, *image, screen), screen, text, built.name);
        }
        EXPECT_GE(framed, 2u) << built.name;
    }
}

}  // namespace
}  // namespace furrow
