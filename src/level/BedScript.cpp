/*
 * Turns the player's entry into the trigger area into a question with two answers.
 * OnTriggerEnter2D shows the panel and pauses the level; cancelling reverses both, while accepting
 * sets hasEndedDay and keeps the pause. The level manager is looked up by tag on each call rather
 * than stored.
 */
#include "level/BedScript.hpp"

#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/OperationList.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void BedScript::Fields(FieldVisitor& v) {
    v("sleepConfirmation", sleepConfirmation);
}

void BedScript::Operations(OperationList& ops) {
    ops("AcceptSleepConfirmation", this, &BedScript::AcceptSleepConfirmation);
    ops("CancelSleepConfirmation", this, &BedScript::CancelSleepConfirmation);
}

LevelManagerScript* BedScript::FindLevelManager() const {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    return manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
}

void BedScript::ShowQuestion(bool shown) {
    if (GameObject* question = sleepConfirmation.Get()) question->SetActive(shown);
}

void BedScript::OnTriggerEnter2D(GameObject& other) {
    // Other objects entering the area must not pause the level.
    if (other.tag != "Player") return;
    LevelManagerScript* lms = FindLevelManager();
    // Once the day is over there is nothing left to sleep through.
    if (lms && lms->hasEndedDay) return;
    SoundCue::Play(GetScene(), kBedSound);
    ShowQuestion(true);
    // Without a level the question is still shown, but there is nothing to pause.
    if (lms) {
        lms->isPaused = true;
        lms->DeactivatePermanentUI();
    }
}

void BedScript::CancelSleepConfirmation() {
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    ShowQuestion(false);
    if (LevelManagerScript* lms = FindLevelManager()) {
        // hasEndedDay is left untouched, so walking onto the bed again brings the question back.
        lms->isPaused = false;
        lms->ActivatePermanentUI();
    }
}

void BedScript::AcceptSleepConfirmation() {
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    ShowQuestion(false);
    // The level stays paused: the day end follows on the next tick.
    if (LevelManagerScript* lms = FindLevelManager()) lms->hasEndedDay = true;
}

}  // namespace furrow
