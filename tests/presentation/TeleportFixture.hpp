#pragma once
// The walking world of the player tests with what a teleport needs: the player with a body and its
// box, the teleport screen with the fade screen, its label and the game's own fade animation, and a
// destination on the far side of the map. Two trigger areas split the map: the farm over the left
// half (x 0 to 6) and the house over the right (x 7 to 12).
#include <gtest/gtest.h>

#include <string>

#include "content/AnimationLibrary.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Label.hpp"
#include "platform/TextFile.hpp"
#include "player/WalkFixture.hpp"
#include "presentation/FadeScreen.hpp"
#include "presentation/FarmBoundsScript.hpp"
#include "presentation/HomeBoundsScript.hpp"
#include "presentation/TeleportPoint.hpp"
#include "presentation/TeleportScreen.hpp"

namespace furrow::testing {

class TeleportFixture : public WalkFixture {
public:
    GameObject& AddFarmArea() { return AddArea<FarmBoundsScript>("FarmArea", 0, 6); }
    GameObject& AddHouseArea() { return AddArea<HomeBoundsScript>("HouseArea", 7, 12); }

protected:
    static constexpr Vector3 kDestination{9.5f, 5.5f, 0};

    void LoadWithTeleports(Vector3 playerAt = {2.5f, 2.5f, 0}) {
        LoadFadeAnimation();
        Load(playerAt);
        GameObject& p = player->gameObject();
        p.AddComponent<Rigidbody2D>();
        p.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
        BuildTeleportScreen();
        destination = &scene->CreateObject("Destination");
        destination->SetPosition(kDestination);
    }

    // A trigger box over the cells from x0 to x1 (all rows) carrying `Area`.
    template <class Area>
    GameObject& AddArea(const std::string& name, float x0, float x1) {
        GameObject& area = scene->CreateObject(name);
        area.SetPosition({(x0 + x1) / 2, 4, 0});
        auto& box = area.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {x1 - x0, 8};
        box.ShapeChanged();
        area.AddComponent<Area>();
        return area;
    }

    // A teleport point on one cell, leading to the destination and showing `placeName`.
    TeleportPoint& AddTeleportPoint(Vector3 cellCentre, const std::string& placeName) {
        GameObject& point = scene->CreateObject("Teleport");
        point.SetPosition(cellCentre);
        point.AddComponent<BoxCollider2D>().isTrigger = true;
        auto& tp = point.AddComponent<TeleportPoint>();
        tp.teleportScreen = screen;
        tp.destination = destination;
        tp.placeName = placeName;
        return tp;
    }

    Vector3 PlayerPosition() const { return player->gameObject().Position(); }
    float FadeAlpha() const { return fade->GetComponent<CanvasGroup>()->alpha; }
    bool FadeShown() const { return fade->activeSelf(); }

    // Plays frames until the fade screen is hidden again; the number played, or -1 after `limit`.
    int FramesUntilTheFadeEnds(int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (!FadeShown()) return i;
        }
        return -1;
    }

    TeleportScreen* screen = nullptr;
    GameObject* fade = nullptr;
    Label* placeLabel = nullptr;
    GameObject* destination = nullptr;

private:
    void LoadFadeAnimation() {
        JsonDocument document;
        std::string error;
        ASSERT_TRUE(TextFile::ReadJson(std::string(FURROW_SOURCE_DIR) + "/assets/animations/fade.json",
                                       document, error))
            << error;
        std::vector<std::string> errors;
        AnimationLibrary::Load(document, assets, errors);
        ASSERT_EQ(errors, std::vector<std::string>{});
    }

    // As the level's data has it: the fade screen is shown when created and hides itself.
    void BuildTeleportScreen() {
        GameObject& root = scene->CreateObject("TeleportScreen");
        screen = &root.AddComponent<TeleportScreen>();
        fade = &scene->CreateObject("Fade", &root);
        fade->AddComponent<CanvasGroup>().alpha = 0;
        auto& animator = fade->AddComponent<Animator>();
        animator.controller = assets.controllers.Find("Fade");
        GameObject& label = scene->CreateObject("PlaceName", fade);
        placeLabel = &label.AddComponent<Label>();
        fade->AddComponent<FadeScreen>().tScreen = screen;
        screen->anim = &animator;
        screen->locationText = placeLabel;
    }
};

}  // namespace furrow::testing
