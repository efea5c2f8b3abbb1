/*
 * Measures on each tick how far the player is from the area's polygon and drives the sound from
 * that one distance.
 */
#include "presentation/ClosestPtBounds.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void ClosestPtBounds::Fields(FieldVisitor& v) {
    v("playerObject", playerObject);
    v("maxDistance", maxDistance);
    v("pCol", pCol);
    v("aSource", aSource);
    v("maxVolume", maxVolume);
}

void ClosestPtBounds::Start() {
    playerObject = GetScene().FindWithTag("Player");
    pCol = gameObject().GetComponent<PolygonCollider2D>();
    aSource = gameObject().GetComponent<AudioSource>();
}

void ClosestPtBounds::PlayBasedOnPlayerPosition() {
    GameObject* player = playerObject.Get();
    PolygonCollider2D* area = pCol.Get();
    AudioSource* sound = aSource.Get();
    if (!player || !area || !sound) return;
    const Vector3 at = player->Position();
    const Vector2 p{at.x, at.y};
    const float d = Vector2::Distance(p, area->ClosestPoint(p));
    // The strict comparison means maxDistance is above zero whenever near holds, so the division
    // below is defined.
    const bool near = d < maxDistance;
    // Play is called only on a silent source, since calling it every tick would keep restarting
    // the clip.
    if (near && !sound->isPlaying())
        sound->Play();
    else if (!near && sound->isPlaying())
        sound->Stop();
    // With maxDistance 4, maxVolume 0.8 and d 1, the volume is 0.75 * 0.8 = 0.6.
    if (near) sound->SetVolume((maxDistance - d) / maxDistance * maxVolume);
}

}  // namespace furrow
