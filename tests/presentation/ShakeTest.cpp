#include <cmath>
#include <string>

#include "EffectsFixture.hpp"
#include "platform/Camera.hpp"
#include "presentation/VibrateDynamicScript.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

// Steps its object to the right each tick while `walking`; on tick `shakeOnTick` it starts the
// object's shake right after its step, as the player does when it arrives and begins to charge.
class Walker : public ComponentOf<Walker> {
public:
    static constexpr std::string_view kClassName = "Walker";
    bool walking = false;
    float step = 0.25f;
    int shakeOnTick = -1;
    int ticks = 0;

    void Update() override {
        if (walking) gameObject().SetPosition(gameObject().Position() + Vector3{step, 0, 0});
        if (++ticks == shakeOnTick) gameObject().GetComponent<VibrateDynamicScript>()->ResetVibrateTime();
    }
};

class ShakeTest : public EffectsFixture {
protected:
    // Runs frames until the shake's counter has run out, checking every shaken position on the way;
    // hands back the number of ticks the shake ran.
    template <class Shake>
    int ShakeToTheEnd(Shake& shake, float frameTime) {
        int ticks = 0;
        while (shake.vibrateCounter > 0 && ticks < 1000) {
            const Vector2 rest = shake.originalPos;
            Frames(1, frameTime);
            ++ticks;
            const Vector3 p = shake.gameObject().Position();
            EXPECT_LE(std::abs(p.x - rest.x), shake.vibrateX) << "tick " << ticks;
            EXPECT_LE(std::abs(p.y - rest.y), shake.vibrateY) << "tick " << ticks;
            EXPECT_EQ(p.z, 0) << "tick " << ticks;
        }
        return ticks;
    }
};

struct ShakeCase {
    const char* name;
    float vibrateTime;
    float timeReductionSpeed;
    float frameTime;
    int fewestTicks, mostTicks;  // the counter's float rounding may take one tick more
};
void PrintTo(const ShakeCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedShakeCases : public ShakeTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(FixedShakeCases, LastTheirTimeAndEndExactlyAtRest) {
    const ShakeCase& c = GetParam();
    VibrateGameObjScript* shake = nullptr;
    build = [&](Scene& s) {
        GameObject& rock = s.CreateObject("Rock");
        rock.SetLocalPosition({3.3f, -1.7f, 0});
        shake = &rock.AddComponent<VibrateGameObjScript>();
        shake->vibrateTime = c.vibrateTime;
        shake->timeReductionSpeed = c.timeReductionSpeed;
    };
    Load();
    EXPECT_EQ(shake->originalPos, (Vector2{3.3f, -1.7f}));  // taken on creation
    shake->ResetVibrateTime();
    const int ticks = ShakeToTheEnd(*shake, c.frameTime);
    EXPECT_GE(ticks, c.fewestTicks);
    EXPECT_LE(ticks, c.mostTicks);
    EXPECT_EQ(shake->gameObject().Position(), (Vector3{3.3f, -1.7f, 0}));
    Frames(3, c.frameTime);
    EXPECT_EQ(shake->gameObject().Position(), (Vector3{3.3f, -1.7f, 0}));  // and stays
}

INSTANTIATE_TEST_SUITE_P(
    Shake, FixedShakeCases,
    ::testing::Values(
        // A tenth of a second: ten ticks, and one more when 0.1 - 10 x 0.01 rounds above 0.
        ShakeCase{"TenthOfASecond", 0.1f, 1, 0.01f, 10, 11},
        ShakeCase{"TenthOfASecondAtTheRunnersFrame", 0.1f, 1, 1.0f / 60.0f, 6, 7},
        // Sums of powers of two are exact: the counter reaches 0 on the eighth tick.
        ShakeCase{"ExactEighth", 0.125f, 1, 1.0f / 64.0f, 8, 8},
        ShakeCase{"TwiceAsFast", 0.125f, 2, 1.0f / 64.0f, 4, 4}),
    [](const ::testing::TestParamInfo<ShakeCase>& p) { return std::string(p.param.name); });

TEST_F(ShakeTest, ARestartedFixedShakeKeepsItsRestPosition) {
    VibrateGameObjScript* shake = nullptr;
    build = [&](Scene& s) {
        shake = &s.CreateObject("Tree").AddComponent<VibrateGameObjScript>();
        shake->gameObject().SetLocalPosition({5, 5, 0});
        shake->timeReductionSpeed = 1;
    };
    Load();
    shake->vibrateCounter = shake->vibrateTime;  // a hit sets the counter directly
    Frames(3, 0.01f);
    shake->vibrateCounter = shake->vibrateTime;  // a second hit mid-shake
    ShakeToTheEnd(*shake, 0.01f);
    EXPECT_EQ(shake->gameObject().Position(), (Vector3{5, 5, 0}));
}

class PlayerShakeTest : public ShakeTest {
protected:
    void LoadPlayer(const std::string& tag = "Player") {
        build = [this, tag](Scene& s) {
            GameObject& cam = s.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            camera = &cam.AddComponent<Camera>();
            GameObject& rig = s.CreateObject("CameraRig");
            rig.tag = "CameraRig";
            vcam = &rig.AddComponent<VirtualCamera>();
            GameObject& p = s.CreateObject("Player");
            p.tag = tag;
            p.SetLocalPosition({2, 3, 0});
            walker = &p.AddComponent<Walker>();
            shake = &p.AddComponent<VibrateDynamicScript>();
            shake->timeReductionSpeed = 1;
            vcam->follow = &p;
        };
        Load();
    }
    Vector3 PlayerAt() const { return shake->gameObject().Position(); }

    static constexpr float kDt = 1.0f / 64.0f;
    Camera* camera = nullptr;
    VirtualCamera* vcam = nullptr;
    Walker* walker = nullptr;
    VibrateDynamicScript* shake = nullptr;
};

TEST_F(PlayerShakeTest, TheRestPositionFollowsTheWalkAndTheShakeEndsWhereTheWalkStopped) {
    LoadPlayer();
    walker->walking = true;
    Frames(4, kDt);
    EXPECT_EQ(shake->originalPos, (Vector2{3, 3}));
    walker->walking = false;
    shake->ResetVibrateTime();
    ShakeToTheEnd(*shake, kDt);
    EXPECT_EQ(PlayerAt(), (Vector3{3, 3, 0}));
}

TEST_F(PlayerShakeTest, AShakeStartedInTheTickOfTheLastStepRestsAfterThatStep) {
    LoadPlayer();
    walker->walking = true;
    walker->shakeOnTick = 4;
    Frames(4, kDt);  // steps to 3 and starts the shake before the shake's own tick
    walker->walking = false;
    ShakeToTheEnd(*shake, kDt);
    EXPECT_EQ(PlayerAt(), (Vector3{3, 3, 0}));
}

TEST_F(PlayerShakeTest, AShakeSetBeforeTheFirstTickRestsWhereThePlayerWasCreated) {
    LoadPlayer();
    shake->vibrateCounter = shake->vibrateTime;
    ShakeToTheEnd(*shake, kDt);
    EXPECT_EQ(PlayerAt(), (Vector3{2, 3, 0}));
}

TEST_F(PlayerShakeTest, TheCameraHoldsStillDuringThePlayersShakeAndFollowsAgainOnItsLastTick) {
    LoadPlayer();
    Frames(1, kDt);
    const Vector3 view = camera->gameObject().Position();
    shake->ResetVibrateTime();
    int ticks = 0;
    while (shake->vibrateCounter > 0) {
        Frames(1, kDt);
        ++ticks;
        if (shake->vibrateCounter <= 0) break;
        SCOPED_TRACE("tick " + std::to_string(ticks));
        EXPECT_EQ(vcam->follow.Get(), nullptr);
        EXPECT_EQ(camera->gameObject().Position(), view);
    }
    EXPECT_EQ(ticks, 7);  // 0.1 s at 1/64 s a tick
    EXPECT_EQ(vcam->follow.Get(), &shake->gameObject());
    EXPECT_EQ(PlayerAt(), (Vector3{2, 3, 0}));
}

TEST_F(PlayerShakeTest, TheShakeOfAnObjectThatIsNotThePlayerLeavesTheCameraAlone) {
    LoadPlayer("Untagged");
    shake->ResetVibrateTime();
    Frames(3, kDt);
    EXPECT_EQ(vcam->follow.Get(), &shake->gameObject());
}

}  // namespace
}  // namespace furrow
