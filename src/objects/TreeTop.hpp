#pragma once
// The crown of a tree, on the tree's child object with a box trigger: while the player walks behind
// a tree of stage 3 or more, the whole tree fades to half its opacity (to a quarter where crowns
// overlap), and comes back when the player leaves. While the player stands behind the tree (higher on
// the screen), the tree is drawn over the player; in front of it, under.
//
// The player's `numberOfCollidingObjects` counts the crowns it stands behind. A contact that ends,
// also by the tree being felled and removed, counts down only what it counted up, so the count can
// neither stay up after the tree is gone nor fall below the crowns really around the player.
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

class PlayerScript;
class TreeScript;

class TreeTop : public ComponentOf<TreeTop> {
public:
    static constexpr std::string_view kClassName = "TreeTop";
    static constexpr int kFirstFadingStage = 3;
    static constexpr float kBehindOneCrown = 0.5f;
    static constexpr float kBehindSeveralCrowns = 0.25f;
    // The layer the tree is drawn on while the player stands behind it, above the player's.
    static constexpr std::string_view kOverPlayerLayer = "Effects";
    static constexpr std::string_view kStandingLayer = "Objects";

    Ref<SpriteRenderer> topSprite;
    Ref<SpriteRenderer> baseSprite;
    float lowerAlpha = 0;
    float alphaTracker = 1;
    bool isCollidingWithObstacle = false;
    float fadeSpeed = 0.1f;  // alpha per second
    bool isInTrigger = false;
    Ref<PlayerScript> pScript;
    Ref<TreeScript> tScript;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(GameObject& other) override;
    void OnTriggerStay2D(GameObject& other) override;
    void OnTriggerExit2D(GameObject& other) override;

    // The fade area of the tree's stage: a young tree's crown is lower and narrower.
    void SetBoxColliders();

private:
    int Stage() const;
    float LowerAlphaNow() const;
    void Fade();
    void ShowAlpha() const;
    // Draws the tree over the player behind it and under the player in front.
    void SortAgainstPlayer() const;
};

}  // namespace furrow
