#include "level/PropsSpriteScript.hpp"

#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void PropsSpriteScript::Fields(FieldVisitor& v) {
    v("winterSprite", winterSprite);
    v("sRen", sRen);
    v("player", player);
}

void PropsSpriteScript::Start() {
    sRen = gameObject().GetComponent<SpriteRenderer>();
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    const auto* lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    // A prop without a winter picture keeps its own rather than vanish.
    if (sRen && winterSprite && lms && lms->weatherLMS == LevelManagerScript::kWinter)
        sRen->sprite = winterSprite;
    player = GetScene().FindWithTag("Player");
}

void PropsSpriteScript::Update() {
    SpriteRenderer* renderer = sRen.Get();
    const GameObject* p = player.Get();
    // A prop on another layer is sorted by that layer alone.
    if (!renderer || !p || renderer->sortingLayer != kDefaultLayer) return;
    renderer->sortingOrder = p->Position().y > gameObject().Position().y ? 1 : 0;
}

}  // namespace furrow
