// The player's walk: a registered tap becomes a target on a cell centre and a path; the character
// walks it in straight runs between turn points, facing the way it goes, and arrives.
#include <algorithm>

#include "level/LevelManagerScript.hpp"
#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "toolbox/AStar.hpp"
#include "toolbox/Utils.hpp"

namespace furrow {

namespace {
// The marker is drawn white; it is tinted with the palette's light green for a way found and its
// red for no way, both clear against grass, soil and sand.
const Color kPathFound{0x86 / 255.0f, 0xc6 / 255.0f, 0x4a / 255.0f, 1};
const Color kNoPath{0xd2 / 255.0f, 0x41 / 255.0f, 0x3b / 255.0f, 1};
}  // namespace

void PlayerScript::GetMovePoint() {
    if (canRegisterMovementInput && lms && !lms->hasEndedDay) HandleTap();
    if (lms && lms->hasEndedDay && anim && (anim->GetBool("Running") || anim->GetBool("Idle"))) {
        // A running action finishes before the player lies down.
        wayPoints.reset();
        currentEquipedItem = kNothingEquipped;
        lms->DeactivatePermanentUI();
        ShowMarker(false);
        SetAnimations("Sleep");
    }
}

void PlayerScript::HandleTap() {
    ShowMarker(true);
    const Vector3 target = TappedCellCentre();
    if (endPos) endPos->SetPosition(target);
    if (endPosObject) endPosObject->SetPosition(target);
    DecideTap();
    const Color tint = wayPoints ? kPathFound : kNoPath;
    if (movementArrow) movementArrow->color = tint;
    if (movementCursor) movementCursor->color = tint;
    if (wayPoints) SetAnimations("Running");
    canRegisterMovementInput = false;
}

Vector3 PlayerScript::TappedCellCentre() const {
    const InputState& input = GetEngine().input;
    Vector3 world{};
    const Camera* camera = Camera::main(GetScene());
    if (camera && input.deviceType == DeviceType::Desktop)
        world = camera->ScreenToWorldPoint(input.pointerPosition);
    if (camera && input.deviceType == DeviceType::Handheld && !input.touches.empty())
        world = camera->ScreenToWorldPoint(input.touches[0].position);
    world.z = 0;
    if (!tileMap) return world;
    return tileMap->GetCellCenterWorld(tileMap->WorldToCell(world));
}

std::optional<std::vector<Vector3>> PlayerScript::FindPathToTarget() const {
    if (!tileMap || !startPos || !endPos) return std::nullopt;
    return Toolbox::AStar::FindPathClosest(*tileMap, startPos->Position(), endPos->Position());
}

void PlayerScript::SetEndPosWithOffsetOfOneTile(bool shouldSetTileToNullAfterAction) {
    if (!tileMap || !endPos) return;
    const Cell goal = tileMap->WorldToCell(endPos->Position());
    // A cell outside the map is never free already; marking it would grow the map's bounds and
    // make every cell between them and the map free, and so walkable.
    const bool onMap = tileMap->cellBounds().Contains(goal);
    if (onMap) tileMap->SetTile(goal, nonWalkableTile);
    wayPoints = FindPathToTarget();
    if (onMap && shouldSetTileToNullAfterAction) tileMap->SetTile(goal, nullptr);
}

void PlayerScript::MovePlayer() {
    if (!wayPoints) return;
    if (!wayPoints->empty()) {
        const Vector3 waypoint = wayPoints->front();
        SetFacingDirection(waypoint);
        const Vector3 p = gameObject().Position();
        Vector3 next = Vector3::MoveTowards({p.x, p.y, 0}, {waypoint.x, waypoint.y, 0},
                                            speed * GetEngine().time.deltaTime);
        next.z = 0;
        gameObject().SetPosition(next);
        const float dx = next.x - waypoint.x, dy = next.y - waypoint.y;
        // A waypoint is dropped a hair short of it; standing exactly on it keeps the facing test of
        // the next run, which compares exact coordinates, from seeing a diagonal.
        if (dx * dx + dy * dy < 1e-10f) {
            gameObject().SetPosition({waypoint.x, waypoint.y, 0});
            wayPoints->erase(wayPoints->begin());
        }
    }
    if (!wayPoints->empty()) return;
    if (endPosObject && endPosObject->activeSelf())
        Arrive();
    else
        wayPoints.reset();  // a walk that goes on after its marker went (a potion drunk on the way) just ends
}

void PlayerScript::ResetPlayerFromMovement() {
    if (wayPoints || !anim) return;
    for (const char* busy : {"CutHoeTill", "Sow", "Water", "Harvest", "Sleep"})
        if (anim->GetBool(busy)) return;
    SetAnimations("Idle");
}

void PlayerScript::SetFacingDirection(Vector3 wayPt) {
    if (!anim) return;
    const Vector3 p = gameObject().Position();
    int facing;
    if (p.x == wayPt.x && p.y < wayPt.y)
        facing = 2;
    else if (p.x == wayPt.x && p.y > wayPt.y)
        facing = 0;
    else
        facing = p.x > wayPt.x ? 3 : 1;
    anim->SetInteger("FacingDirection", facing);
}

void PlayerScript::SetAnimations(const std::string& activeAnim) {
    if (!anim) return;
    for (const std::string& name : animList) anim->SetBool(name, name == activeAnim);
}

void PlayerScript::FreezeAnimation() {
    if (anim) anim->speed = 0;
}

void PlayerScript::UnFreezeAnimation() {
    if (anim) anim->speed = 1;
}

void PlayerScript::ShowMarker(bool shown) {
    if (endPosObject) endPosObject->SetActive(shown);
}

bool PlayerScript::CheckForEmptySpace(Vector3 pos, const std::vector<std::string>& ignorableTags) const {
    for (const Collider2D* c : Physics2D::OverlapPointAll(GetScene(), pos.XY()))
        if (std::find(ignorableTags.begin(), ignorableTags.end(), c->gameObject().tag) == ignorableTags.end())
            return true;
    return false;
}

bool PlayerScript::CheckForSpecificObject(Vector3 pos, const std::string& itemToSeach) const {
    return CheckAndGetInteractableObject(pos, itemToSeach) != nullptr;
}

GameObject* PlayerScript::CheckAndGetInteractableObject(Vector3 pos, const std::string& itemToSeach) const {
    return Toolbox::Utils::GetObjectWithTagAtPosition2D(GetScene(), pos, itemToSeach);
}

}  // namespace furrow
