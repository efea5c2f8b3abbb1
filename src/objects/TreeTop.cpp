/*
 * Fades a tree while the player is inside the crown's trigger and sorts it against the player. The
 * trigger callbacks keep isInTrigger and the player's shared crown count; Update reads them to
 * move alphaTracker down or up, writes it to trunk and crown alike, then picks the drawing layer.
 * The stage comes from the TreeScript on the parent object, which calls SetBoxColliders again once
 * its stage is known.
 */
#include "objects/TreeTop.hpp"

#include "objects/DepthSorter.hpp"
#include "objects/TreeScript.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {

namespace {

struct CrownBox {
    Vector2 offset;
    Vector2 size;
};
constexpr CrownBox kStage3Box{{0, 1.5f}, {1, 2}};
constexpr CrownBox kStage4Box{{0, 1.8f}, {2, 2.5f}};

bool IsPlayer(const GameObject& other) {
    return other.tag == "Player";
}

}  // namespace

void TreeTop::Fields(FieldVisitor& v) {
    v("topSprite", topSprite);
    v("baseSprite", baseSprite);
    v("lowerAlpha", lowerAlpha);
    v("alphaTracker", alphaTracker);
    v("isCollidingWithObstacle", isCollidingWithObstacle);
    v("fadeSpeed", fadeSpeed);
    v("isInTrigger", isInTrigger);
    v("pScript", pScript);
    v("tScript", tScript);
}

void TreeTop::Awake() {
    GameObject* player = GetScene().FindWithTag("Player");
    pScript = player ? player->GetComponent<PlayerScript>() : nullptr;
    GameObject* tree = gameObject().parent();
    tScript = tree ? tree->GetComponent<TreeScript>() : nullptr;
    // This reads the stage through tScript, so it has to follow the parent lookup. Without a
    // TreeScript the stage counts as 0 and the box stays as it is.
    SetBoxColliders();
}

void TreeTop::SetBoxColliders() {
    auto* box = gameObject().GetComponent<BoxCollider2D>();
    if (!box) return;
    const int stage = Stage();
    // Other stages keep the box the object already has. Below stage 3 its size does not matter for
    // fading, because Fade stops there.
    if (stage != 3 && stage != 4) return;
    const CrownBox& fit = stage == 3 ? kStage3Box : kStage4Box;
    box->offset = fit.offset;
    box->size = fit.size;
    box->ShapeChanged();
}

int TreeTop::Stage() const {
    const TreeScript* tree = tScript.Get();
    return tree ? tree->growthStage : 0;
}

float TreeTop::LowerAlphaNow() const {
    const PlayerScript* player = pScript.Get();
    // The count includes this crown: 1 means it stands alone and fades to 0.5, while 2 means
    // crowns overlap and the limit is 0.25.
    return player && player->numberOfCollidingObjects < 2 ? kBehindOneCrown : kBehindSeveralCrowns;
}

void TreeTop::Update() {
    Fade();
    SortAgainstPlayer();
}

void TreeTop::Fade() {
    // At a fadeSpeed of 0.1, going from 1 to 0.5 takes about five seconds.
    const float step = GetEngine().time.deltaTime * fadeSpeed;
    if (isInTrigger) {
        if (alphaTracker <= lowerAlpha || Stage() < kFirstFadingStage) return;
        lowerAlpha = LowerAlphaNow();
        alphaTracker -= step;
    } else {
        if (alphaTracker >= 1) return;
        lowerAlpha = LowerAlphaNow();
        alphaTracker += step;
    }
    ShowAlpha();
}

void TreeTop::ShowAlpha() const {
    for (const Ref<SpriteRenderer>& renderer : {topSprite, baseSprite})
        if (SpriteRenderer* r = renderer.Get()) r->color.a = alphaTracker;
}

void TreeTop::SortAgainstPlayer() const {
    const PlayerScript* player = pScript.Get();
    const GameObject* tree = gameObject().parent();
    if (!player || !tree) return;
    const float treeY = tree->Position().y;
    // Positions are compared at the parent's height, not the crown's, so trunk and crown switch
    // layers together and share one sorting order.
    const bool behind = player->gameObject().Position().y > treeY;
    for (const Ref<SpriteRenderer>& renderer : {topSprite, baseSprite})
        if (SpriteRenderer* r = renderer.Get()) {
            r->sortingLayer = behind ? kOverPlayerLayer : kStandingLayer;
            r->sortingOrder = DepthSorter::OrderAt(treeY);
        }
}

void TreeTop::OnTriggerEnter2D(GameObject& other) {
    // A repeated enter is ignored, so this crown adds at most 1 to the count, and the exit takes
    // away 1 only after a counted enter.
    if (!IsPlayer(other) || isInTrigger) return;
    isInTrigger = true;
    if (PlayerScript* player = pScript.Get()) ++player->numberOfCollidingObjects;
}

void TreeTop::OnTriggerStay2D(GameObject& other) {
    if (!IsPlayer(other)) return;
    if (PlayerScript* player = pScript.Get()) player->isCollidingWithObstacle = true;
}

void TreeTop::OnTriggerExit2D(GameObject& other) {
    if (!IsPlayer(other) || !isInTrigger) return;
    isInTrigger = false;
    if (PlayerScript* player = pScript.Get()) {
        player->isCollidingWithObstacle = false;
        --player->numberOfCollidingObjects;
    }
}

}  // namespace furrow
