// Every place of the shipped level as a player sees it, on a phone held upright, one held sideways and
// a wide screen, at the zoom slider's two ends and at the zoom the game starts with: the player stands
// in a corner of the place, so the camera is pushed against its bounds, and the frame is drawn headless
// as a screenshot is.
//  - No void: the world reaches every edge of the screen; the camera's background colour (made one no
//    art uses) shows nowhere.
//  - Even pixels: every art pixel is the zoom wide, measured on a checker sprite put in the middle of
//    the view (frontend/PixelRuns.hpp, as PixelRunTest does for a bare scene).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "frontend/PixelRuns.hpp"
#include "frontend/Window.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Light2D.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/CameraBoundsSetter.hpp"
#include "player/CameraZoomScript.hpp"
#include "presentation/NarrationScript.hpp"

namespace furrow {
namespace {

struct ScreenShape {
    const char* name;
    int width, height;
};

void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

constexpr ScreenShape kShapes[] = {{"Upright", 720, 1280}, {"Sideways", 1280, 720}, {"Wide", 2560, 1080}};

constexpr Color kVoidColour{1, 0, 1, 1};  // no art of the game is pure magenta
constexpr int kCheckerSide = 48;          // art pixels: 3 world units
constexpr float kArtPixelsPerUnit = 16;
// How far a run may stray from the zoom: our renderer mixes each edge pixel by the area each art
// pixel covers, in 128ths.
constexpr double kRunTolerance = 0.05;

struct Zoom {
    const char* name;
    float size;  // the virtual camera's size the slider sets
};

struct Area {
    std::string name;
    const PolygonCollider2D* bounds;
};

// Where the player stands in an area: a corner pushes the view against two of its edges.
enum class Corner { TopLeft, BottomRight };

struct Rgb {
    int r, g, b;
};

Rgb RgbOf(uint32_t rgba) {
    return {int(rgba >> 24), int((rgba >> 16) & 255), int((rgba >> 8) & 255)};
}

Rgb RgbOf(Color c) {
    auto channel = [](float v) { return int(std::lround(Clamp01(v) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class AreaScreensTest : public ::testing::TestWithParam<ScreenShape> {
protected:
    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(*assets_, artProblems);  // the art's own tests judge its problems
        Sprite checker;
        checker.name = "test/checker";
        checker.bitmap = &assets_->bitmaps.Add(CheckerBitmap("test/checker", kCheckerSide));
        checker.width = checker.height = kCheckerSide;
        assets_->sprites.Add(checker);
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const ScreenShape& shape = GetParam();
        WindowOptions options;
        options.headless = true;
        options.renderer = WindowOptions::Renderer::Software;
        options.width = shape.width;
        options.height = shape.height;
        std::string error;
        window = Window::Open(options, error);
        ASSERT_NE(window, nullptr) << error;

        engine = std::make_unique<Engine>(store, *assets_);
        engine->screen = {shape.width, shape.height};  // the camera fits the view to it in the frame
        engine->scenes.Register(MainLevelScene::kName, MainLevelScene::kBuildIndex, [this](Scene& s) {
            MainLevelScene::BuildInto(s, GameContent::AssetRoot(), problems);
        });
        ASSERT_TRUE(engine->LoadNow(MainLevelScene::kName));
        for (const std::string& p : problems) ADD_FAILURE() << p;
        scene = engine->activeScene();
        ASSERT_NO_FATAL_FAILURE(TakeTheWorldAlone());
        ASSERT_NO_FATAL_FAILURE(FindTheZooms());
        for (auto* setter : scene->FindObjectsOfType<CameraBoundsSetter>())
            if (const auto* bounds = setter->gameObject().GetComponent<PolygonCollider2D>())
                areas.push_back({setter->gameObject().name, bounds});
    }

    // Leaves the world alone on the screen: no narration pauses the first day, no UI covers the
    // view, no lamp's glow (added over everything, the checker too) shades the checker's squares
    // unevenly, and the void has a colour of its own.
    void TakeTheWorldAlone() {
        GameObject* manager = scene->FindWithTag("LevelManager");
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->GetComponent<NarrationScript>(), nullptr);
        manager->GetComponent<NarrationScript>()->daysForNarration.clear();
        for (GameObject* root : scene->Roots())
            if (root->GetComponent<Canvas>()) root->SetActive(false);
        for (Light2D* light : scene->FindObjectsOfType<Light2D>())
            if (light->lightType != Light2D::Kind::Global) light->enabled = false;
        camera = Camera::main(*scene);
        ASSERT_NE(camera, nullptr);
        camera->backgroundColor = kVoidColour;
        GameObject* rigObject = scene->FindWithTag("CameraRig");
        rig = rigObject ? rigObject->GetComponent<VirtualCamera>() : nullptr;
        ASSERT_NE(rig, nullptr);
        player = scene->FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        GameObject& board = scene->CreateObject("ScreenChecker");
        auto& sprite = board.AddComponent<SpriteRenderer>();
        sprite.sprite = assets_->sprites.Find("test/checker");
        sprite.sortingLayer = "Top";
        sprite.sortingOrder = 1 << 20;
        checker = &board;
    }

    // The slider's two ends and the size the level starts with.
    void FindTheZooms() {
        const auto scripts = scene->FindObjectsOfType<CameraZoomScript>();
        ASSERT_EQ(scripts.size(), 1u) << "the zoom slider";
        zooms = {{"closest", scripts[0]->minZoom},
                 {"default", rig->orthographicSize},
                 {"farthest", scripts[0]->maxZoom}};
    }

    // Puts the player in the corner of the area with the view at `zoom`, and runs frames until the
    // area's bounds hold the camera and it stands still.
    void StandInCorner(const Area& area, Corner corner, const Zoom& zoom) {
        const Rect r = area.bounds->WorldBounds();
        const Vector3 at = corner == Corner::TopLeft ? Vector3{r.xMin + 0.5f, r.yMax - 0.5f, 0}
                                                     : Vector3{r.xMax - 0.5f, r.yMin + 0.5f, 0};
        player->SetPosition(at);
        rig->orthographicSize = zoom.size;
        GameObject& eye = camera->gameObject();
        for (int frame = 0; frame < 10; ++frame) {
            // The bounds take the camera in the trigger step, after the camera has moved: it stands
            // still in them only from the frame after.
            const bool held = rig->confiner.Get() == area.bounds;
            const Vector3 before = eye.Position();
            const float sizeBefore = camera->orthographicSize;
            Step();
            const bool still = eye.Position().x == before.x && eye.Position().y == before.y &&
                               camera->orthographicSize == sizeBefore;
            if (held && still) return;
        }
        FAIL() << "the camera did not settle in the area's bounds";
    }

    void Step() {
        engine->Frame(1.0f / 60);
        engine->input.NextFrame();
    }

    // The frame with the checker in the middle of the view.
    Bitmap Draw() {
        checker->SetPosition({camera->gameObject().Position().x, camera->gameObject().Position().y, 0});
        window->Draw(*engine);
        Bitmap frame;
        std::string error;
        EXPECT_TRUE(window->ReadFrame(frame, error)) << error;
        EXPECT_TRUE(window->lastFrame().screen.empty()) << "the UI is hidden";
        return frame;
    }

    // Where void shows: every pixel of the background colour, as the screen shows it beyond the
    // world's buffer and as the world's light tints it inside.
    std::string VoidIn(const Bitmap& frame) const {
        const DrawList& list = window->lastFrame();
        const Rgb bare = RgbOf(list.background);
        const Rgb lit = RgbOf(Color{list.background.r * list.tint.r, list.background.g * list.tint.g,
                                    list.background.b * list.tint.b, 1});
        int count = 0, x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const Rgb p = RgbOf(frame.At(x, y));
                if (!Near(p, bare) && !Near(p, lit)) continue;
                ++count;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                top += y == 0, bottom += y == frame.height - 1, left += x == 0, right += x == frame.width - 1;
            }
        if (count == 0) return {};
        std::ostringstream out;
        out << count << " pixels of void within x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1
            << "; along the edges: top " << top << ", bottom " << bottom << ", left " << left << ", right "
            << right;
        return out.str();
    }

    // The checker's pixels on the screen, an art pixel in from its border.
    PixelBox CheckerBox(float zoom) const {
        const Vector3 c = checker->Position();
        const float half = float(kCheckerSide) / kArtPixelsPerUnit / 2;
        const Vector2 tl = camera->WorldToScreenPoint({c.x - half, c.y + half, 0});
        const Vector2 br = camera->WorldToScreenPoint({c.x + half, c.y - half, 0});
        const int inset = int(std::ceil(zoom)) + 1;
        return {int(tl.x) + inset, int(tl.y) + inset, int(br.x) - inset, int(br.y) - inset};
    }

    static std::string CaseName(const Area& area, const Zoom& zoom, Corner corner) {
        std::ostringstream out;
        out << area.name << " at the " << zoom.name << " zoom (size " << zoom.size << ") on "
            << GetParam().width << "x" << GetParam().height << ", the player in the "
            << (corner == Corner::TopLeft ? "top-left" : "bottom-right") << " corner";
        return out.str();
    }

    static Assets* assets_;
    MemorySettingsStore store;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    VirtualCamera* rig = nullptr;
    GameObject* player = nullptr;
    GameObject* checker = nullptr;
    std::vector<Zoom> zooms;
    std::vector<Area> areas;
    std::vector<std::string> problems;
};

Assets* AreaScreensTest::assets_ = nullptr;

TEST_P(AreaScreensTest, EveryAreaShowsWorldToTheEdgesInEvenPixelsAtEveryZoom) {
    std::set<std::string> names;
    for (const Area& area : areas) names.insert(area.name);
    for (const char* place : {"Farm", "House", "Market", "Quarry", "Forest"})
        EXPECT_EQ(names.count(place), 1u) << place << " has camera bounds of its own";

    for (const Area& area : areas) {
        for (const Zoom& zoom : zooms) {
            for (const Corner corner : {Corner::TopLeft, Corner::BottomRight}) {
                const std::string name = CaseName(area, zoom, corner);
                SCOPED_TRACE(name);
                StandInCorner(area, corner, zoom);
                if (HasFatalFailure()) return;
                const Bitmap frame = Draw();
                const std::string voidSeen = VoidIn(frame);
                EXPECT_TRUE(voidSeen.empty()) << name << ": " << voidSeen;

                const float shown = float(frame.height) / (2 * camera->orthographicSize * kArtPixelsPerUnit);
                const std::vector<double> lengths = RunLengths(frame, CheckerBox(shown));
                ASSERT_GE(lengths.size(), 40u) << name << ": the checker is on the screen";
                EXPECT_NEAR(WorstRun(lengths, shown), shown, kRunTolerance)
                    << name << ": the art pixel furthest from the zoom";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AreaScreensTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& p) {
                             return std::string(p.param.name) + std::to_string(p.param.width) + "x" +
                                    std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace furrow
