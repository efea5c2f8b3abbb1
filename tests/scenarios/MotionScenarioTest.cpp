// The player's shake on the real level, headless: a set starts it as a charging tool would, dumps
// show the camera holding still during it and following again once the player is back at rest.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"
#include "platform/Scene.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

json PositionIn(const json& dump, const std::string& path) {
    for (const json& o : dump["objects"])
        if (o["path"] == path) return o["position"];
    ADD_FAILURE() << "no " << path << " in the dump";
    return {};
}

TEST(MotionScenario, ThePlayersShakeHoldsTheCameraAndEndsWithThePlayerBackAtRest) {
    ScenarioRun run;
    ASSERT_TRUE(run.Play("MainLevel", "", 0));
    const Vector3 start = run.engine()->activeScene()->FindWithTag("Player")->Position();
    Script script;
    std::string error;
    ASSERT_TRUE(
        Script::Parse("0 set Player:VibrateDynamicScript.vibrateCounter=0.1\n"
                      "2 dump " +
                          run.File("shaking.json") + "\n" + "8 dump " + run.File("after.json") + "\n",
                      "shake", script, error))
        << error;
    ASSERT_TRUE(run.Continue(std::move(script), 9));

    const json shaking = ScenarioRun::ReadDump(run.File("shaking.json"));
    EXPECT_TRUE(ScenarioRun::Fields(shaking, "CameraRig", "VirtualCamera")["follow"].is_null());
    EXPECT_GT(ScenarioRun::Fields(shaking, "Player", "VibrateDynamicScript")["vibrateCounter"].get<float>(),
              0);
    EXPECT_NE(PositionIn(shaking, "Player"), json::array({start.x, start.y, 0}));

    const json after = ScenarioRun::ReadDump(run.File("after.json"));
    EXPECT_EQ(ScenarioRun::Fields(after, "CameraRig", "VirtualCamera")["follow"], "Player");
    EXPECT_EQ(PositionIn(after, "Player"), json::array({start.x, start.y, 0}));
}

}  // namespace
}  // namespace furrow
