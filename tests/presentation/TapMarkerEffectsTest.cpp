#include <algorithm>
#include <cmath>
#include <numbers>

#include "EffectsFixture.hpp"
#include "platform/Ref.hpp"
#include "presentation/TapMarkerEffects.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

class TapMarkerEffectsTest : public EffectsFixture {
protected:
    static constexpr float kDt = 1.0f / 20.0f;
    static constexpr float kRest = 0.9f;

    // A hidden marker with its arrow 0.9 above the cell, hopping 0.2 high every 0.6 s, and a ripple
    // template tagged so the copies can be counted.
    TapMarkerEffectsTest() {
        build = [this](Scene& s) {
            GameObject& ripple = s.CreateTemplate("Ripple");
            ripple.tag = "Ripple";
            GameObject& m = s.CreateObject("MoveTarget");
            m.SetActive(false);
            GameObject& a = s.CreateObject("Arrow", &m);
            a.SetLocalPosition({0, kRest, 0});
            auto& fx = m.AddComponent<TapMarkerEffects>();
            fx.arrow = &a;
            fx.bounceHeight = 0.2f;
            fx.bouncePeriod = 0.6f;
            fx.rippleTemplate = &ripple;
            marker = &m;
            arrow = &a;
            scene = &s;
        };
        Load();
    }
    // The marker placed for a tap, as the player's tick does: shown, then moved onto the cell.
    void Tap(Vector3 cell) {
        marker->SetActive(true);
        marker->SetPosition(cell);
    }
    std::vector<Vector3> Ripples() const {
        std::vector<Vector3> at;
        for (const GameObject* r : scene->FindGameObjectsWithTag("Ripple")) at.push_back(r->Position());
        return at;
    }
    float Lift() const { return arrow->LocalPosition().y - kRest; }

    Scene* scene = nullptr;
    Ref<GameObject> marker;
    Ref<GameObject> arrow;
};

TEST_F(TapMarkerEffectsTest, ARippleIsDroppedWhereverTheMarkerLandsAndOnlyThen) {
    Frames(3, kDt);
    EXPECT_TRUE(Ripples().empty()) << "a hidden marker drops nothing";
    Tap({4.5f, 2.5f, 0});
    Frames(1, kDt);
    EXPECT_EQ(Ripples(), (std::vector<Vector3>{{4.5f, 2.5f, 0}}));
    Frames(10, kDt);
    EXPECT_EQ(Ripples().size(), 1u) << "a marker that stays drops no more";

    Tap({7.5f, 3.5f, 0});  // a new tap while the marker is shown
    Frames(1, kDt);
    EXPECT_EQ(Ripples().size(), 2u);
    EXPECT_EQ(Ripples().back(), (Vector3{7.5f, 3.5f, 0}));

    marker->SetActive(false);
    Frames(1, kDt);
    Tap({7.5f, 3.5f, 0});  // hidden, then shown again on the same cell
    Frames(1, kDt);
    EXPECT_EQ(Ripples().size(), 3u);
}

TEST_F(TapMarkerEffectsTest, TheArrowHopsAboveItsRestAndEachLandingStartsAHopAnew) {
    Tap({4.5f, 2.5f, 0});
    float highest = 0;
    for (int i = 0; i < 12; ++i) {  // two hops of 0.6 s
        Frames(1, kDt);
        EXPECT_GE(Lift(), -1e-5f) << "never below the cell's arrow rest, frame " << i;
        EXPECT_LE(Lift(), 0.2f + 1e-5f);
        highest = std::max(highest, Lift());
    }
    EXPECT_NEAR(highest, 0.2f, 1e-3f) << "the top of a hop";
    EXPECT_NEAR(Lift(), 0, 1e-3f) << "a whole number of hops ends on the rest";

    Frames(3, kDt);
    ASSERT_GT(Lift(), 0.1f);
    Tap({6.5f, 2.5f, 0});
    Frames(1, kDt);
    const float fromRest = 0.2f * std::sin(std::numbers::pi_v<float> * kDt / 0.6f);
    EXPECT_NEAR(Lift(), fromRest, 1e-4f) << "a new target's hop starts from the rest";
}

}  // namespace
}  // namespace furrow
