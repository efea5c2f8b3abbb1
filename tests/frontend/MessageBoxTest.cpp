// The HUD's message line on the shipped level: the longest messages the game shows there are drawn
// in the game's pixel font inside their dark box, on a phone held sideways or upright and on a wide
// screen, as the frame lays the label out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "frontend/PixelFontRasterizer.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/UISystem.hpp"

namespace furrow {
namespace {

// The fish sign's steps, the night outside at its highest price and the well's hint run to two lines.
const char* const kLongestMessages[] = {
    "(i) Place fish trap (ii) Add bait (iii) Return next day to gather trapped fish",
    "Someone stole 500 G from you while you were asleep outside",
    "Equip watering can and click on white square to refill",
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(assets, artProblems);  // the art's own tests judge its problems
        engine = std::make_unique<Engine>(store, assets);
        engine->scenes.Register(MainLevelScene::kName, MainLevelScene::kBuildIndex, [this](Scene& s) {
            MainLevelScene::BuildInto(s, GameContent::AssetRoot(), problems);
        });
        ASSERT_TRUE(engine->LoadNow(MainLevelScene::kName));
        for (const std::string& p : problems) ADD_FAILURE() << p;
        text.Use(assets);
    }

    Assets assets;
    MemorySettingsStore store;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> problems;
    PixelFontRasterizer text;
};

TEST_F(MessageBoxTest, TheLongestMessagesStayInsideTheirBoxOnEveryScreen) {
    Scene* scene = engine->activeScene();
    const GameObject* box = scene->Find("HUD/Message");
    const GameObject* line = scene->Find("HUD/Message/Text");
    ASSERT_TRUE(box && line && line->GetComponent<Label>());
    const Label& label = *line->GetComponent<Label>();
    for (Screen screen : {Screen{1280, 720}, Screen{720, 1280}, Screen{2560, 1080}}) {
        const Rect area = UISystem::ScreenRect(*box, screen);
        const Rect room = UISystem::ScreenRect(*line, screen);
        for (const char* message : kLongestMessages) {
            TextRequest request;
            request.text = message;
            request.pixelSize = int(label.fontSize * UISystem::ScaleFor(*line, screen) + 0.5f);
            request.outline = label.outline;
            request.wrapWidth = int(room.xMax - room.xMin);
            TextureRef texture;
            const Bitmap* drawn = text.Render(request, texture);
            ASSERT_NE(drawn, nullptr) << message;
            EXPECT_LE(float(drawn->height), area.yMax - area.yMin)
                << message << " on " << screen.width << "x" << screen.height;
            EXPECT_LE(float(drawn->width), area.xMax - area.xMin)
                << message << " on " << screen.width << "x" << screen.height;
        }
    }
}

}  // namespace
}  // namespace furrow
