/*
 * Sets up one tutorial spot: on a listed day it shows a hint and, when the player walks in, hands
 * out a gift and removes itself. `Today` gives the day's position in `daysForTut`, and that same
 * index picks the hint and the gift, so the three lists must stay in step.
 */
#include "presentation/TutorialScript.hpp"

#include <algorithm>

#include "items/InventoryItemDescription.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/DropLaunch.hpp"

namespace furrow {

void TutorialScript::Fields(FieldVisitor& v) {
    v("daysForTut", daysForTut);
    v("tutorialObjects", tutorialObjects);
    v("inventoryObjects", inventoryObjects);
    v("lms", lms);
    v("pScript", pScript);
    v("polCol", polCol);
}

void TutorialScript::Awake() {
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        lms = manager->GetComponent<LevelManagerScript>();
    if (GameObject* player = GetScene().FindWithTag("Player")) pScript = player->GetComponent<PlayerScript>();
    polCol = gameObject().GetComponent<PolygonCollider2D>();
    // Off by default, so that on other days the player walks through without a trigger;
    // `SetNarration` turns it back on, which is why it comes last.
    if (PolygonCollider2D* area = polCol.Get()) area->enabled = false;
    SetNarration();
}

std::optional<size_t> TutorialScript::Today() const {
    const LevelManagerScript* level = lms.Get();
    if (!level) return std::nullopt;
    const auto listed = std::find(daysForTut.begin(), daysForTut.end(), level->totalDayCount);
    if (listed == daysForTut.end()) return std::nullopt;
    return size_t(listed - daysForTut.begin());
}

void TutorialScript::SetNarration() {
    const std::optional<size_t> k = Today();
    if (!k) return;
    if (PolygonCollider2D* area = polCol.Get()) area->enabled = true;
    // A list shorter than `daysForTut` means no hint for that day; the trigger area still works.
    if (GameObject* hint = *k < tutorialObjects.size() ? tutorialObjects[*k].Get() : nullptr)
        hint->SetActive(true);
}

void TutorialScript::OnTriggerEnter2D(GameObject& other) {
    if (other.tag != "Player") return;
    const std::optional<size_t> k = Today();
    const GameObject* gift = k && *k < inventoryObjects.size() ? inventoryObjects[*k].Get() : nullptr;
    if (!gift) return;
    const Vector3 at = gameObject().Position();
    GameObject& copy = GetScene().Instantiate(*gift, at);
    // The copy is switched on explicitly, so the gift's original may be kept inactive in the
    // scene.
    copy.SetActive(true);
    SoundCue::Play(GetScene(), kGiftSound);
    // `lms` can be used unchecked here: without it `Today` gives nothing and the method has
    // already returned. Only day 1 overrides the count the gift came with.
    if (auto* item = copy.GetComponent<InventoryItemDescription>(); item && lms->totalDayCount == 1)
        item->itemCount = kFirstDayUnits;
    DropLaunch::Launch(copy, DropLaunch::From(at.XY()));
    // Removing the spot makes the gift a single one; without a gift the method returns earlier and
    // the spot stays.
    GetScene().Destroy(&gameObject());
}

}  // namespace furrow
