/*
 * Moves its object towards a fixed end point each tick and sets the opacity from the height still
 * to go. `Awake` takes the object's position as the start, a later `SetTransforms` call replaces
 * both ends, and `Update` runs until it destroys the object. The cloud, picture and text are found
 * by child order on each use, and a missing one is skipped.
 */
#include "presentation/MoveObjectScript.hpp"

#include <cmath>

#include "platform/Engine.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

void MoveObjectScript::Fields(FieldVisitor& v) {
    v("startPos", startPos);
    v("endPos", endPos);
    v("distance", distance);
    v("speed", speed);
}

void MoveObjectScript::Awake() {
    SetTransforms(gameObject().Position().XY());
}

// `endPos` is worked out here once, so `distance` must be set first; a later change to it does
// nothing until the next call.
void MoveObjectScript::SetTransforms(Vector2 startPosition) {
    startPos = startPosition;
    endPos = {startPosition.x, startPosition.y + distance};
}

void MoveObjectScript::ChangeImage(const Sprite* sprite) {
    if (SpriteRenderer* picture = Picture()) picture->sprite = sprite;
}

void MoveObjectScript::Update() {
    const Vector3 p = gameObject().Position();
    Vector3 next =
        Vector3::MoveTowards({p.x, p.y, 0}, {endPos.x, endPos.y, 0}, speed * GetEngine().time.deltaTime);
    next.z = 0;
    gameObject().SetPosition(next);
    const float left = endPos.y - next.y;
    // With `distance` 2 and 0.5 left, the opacity is 0.5 / 2 = 0.25.
    if (left > kArrived) {
        // 1 at the start, falling towards 0 near the top.
        Fade(std::abs(left) / std::abs(endPos.y - startPos.y));
        return;
    }
    GetScene().Destroy(&gameObject());
    // The fade above stops short of 0: with `distance` 1 its last values are just over 0.05.
    Fade(0);
}

void MoveObjectScript::Fade(float opacity) const {
    // The cloud behind the picture fades with it, so nothing is left hanging when it goes.
    if (SpriteRenderer* backdrop = Backdrop()) backdrop->color = {1, 1, 1, opacity};
    if (SpriteRenderer* picture = Picture()) picture->color = {1, 1, 1, opacity};
    if (Label* text = Text()) text->color = {0, 0, 0, opacity};
}

SpriteRenderer* MoveObjectScript::Backdrop() const {
    const GameObject* cloud = gameObject().Child(0);
    return cloud ? cloud->GetComponent<SpriteRenderer>() : nullptr;
}

SpriteRenderer* MoveObjectScript::Picture() const {
    const GameObject* cloud = gameObject().Child(0);
    const GameObject* picture = cloud ? cloud->Child(0) : nullptr;
    return picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
}

Label* MoveObjectScript::Text() const {
    const GameObject* cloud = gameObject().Child(0);
    const GameObject* text = cloud ? cloud->Child(1) : nullptr;
    return text ? text->GetComponent<Label>() : nullptr;
}

}  // namespace furrow
