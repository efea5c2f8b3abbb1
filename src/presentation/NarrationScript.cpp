/*
 * Runs a small state machine from `Update`: wait for the tap, fade the panel, then finish.
 * `ButtonFunc` only sets `hasPressedNext`; the next `SetNarration` acts on it. The position of the
 * day in `daysForNarration` also picks the text, so both lists must keep the same order.
 */
#include "presentation/NarrationScript.hpp"

#include <algorithm>

#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"

namespace furrow {

void NarrationScript::Fields(FieldVisitor& v) {
    v("narrationObjectCanvasGroup", narrationObjectCanvasGroup);
    v("narrationText", narrationText);
    v("daysForNarration", daysForNarration);
    v("narrationDetails", narrationDetails);
    v("lms", lms);
    v("hasPressedNext", hasPressedNext);
    v("tapNextTextObject", tapNextTextObject);
    v("tapNextTime", tapNextTime);
}

void NarrationScript::Operations(OperationList& ops) {
    ops("ButtonFunc", this, &NarrationScript::ButtonFunc);
}

void NarrationScript::Awake() {
    lms = gameObject().GetComponent<LevelManagerScript>();
}

void NarrationScript::Update() {
    SetNarration();
}

void NarrationScript::SetNarration() {
    LevelManagerScript* level = lms.Get();
    const int day = level ? level->totalDayCount : 0;
    const auto listed = std::find(daysForNarration.begin(), daysForNarration.end(), day);
    if (!level || listed == daysForNarration.end()) return Finish();
    const float dt = GetEngine().time.deltaTime;
    if (!hasPressedNext) {
        // Set again on each waiting tick, so a pause lifted elsewhere comes back until the tap.
        level->isPaused = true;
        const size_t k = size_t(listed - daysForNarration.begin());
        if (Label* text = narrationText.Get())
            text->text = k < narrationDetails.size() ? narrationDetails[k] : "";
        ShowPanel(true);
    } else if (CanvasGroup* panel = narrationObjectCanvasGroup.Get()) {
        // Alpha drops by 1 per second: from 1, ticks of 0.25 end the fade on the fourth.
        panel->alpha -= dt;
        if (panel->alpha <= 0) {
            level->isPaused = false;
            return Finish();
        }
    } else {  // nothing to fade: the tap ends it at once
        level->isPaused = false;
        return Finish();
    }
    tapNextTime -= dt;
    if (GameObject* hint = tapNextTextObject.Get(); hint && tapNextTime <= 0) hint->SetActive(true);
}

void NarrationScript::ButtonFunc() {
    // The same limit that reveals the hint, so a tap counts from the moment the hint can be seen.
    if (tapNextTime <= 0) hasPressedNext = true;
}

void NarrationScript::ShowPanel(bool shown) {
    if (CanvasGroup* panel = narrationObjectCanvasGroup.Get()) panel->gameObject().SetActive(shown);
}

// Leaves `isPaused` alone, because days without a narration also end here and a pause set by
// something else must survive. The fade paths clear it before calling this.
void NarrationScript::Finish() {
    ShowPanel(false);
    enabled = false;
}

}  // namespace furrow
