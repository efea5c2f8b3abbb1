/*
 * Runs a countdown that decides whether the message line shows. ResetOnCounter stores the text and
 * time, and Update writes the text, counts down and sets the group's alpha. Both share the sound
 * flag, which keeps the alert from repeating while the line is up.
 */
#include "items/InventoryFullReminder.hpp"

#include "items/SoundCue.hpp"

#include "platform/CanvasGroup.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void InventoryFullReminder::Fields(FieldVisitor& v) {
    v("onTime", onTime);
    v("onCounter", onCounter);
    v("message", message);
    v("messageTextObject", messageTextObject);
    v("hasPlayedSound", hasPlayedSound);
}

void InventoryFullReminder::ResetOnCounter(const std::string& messageString, float time) {
    message = messageString;
    onCounter = time;
    if (hasPlayedSound) return;
    SoundCue::Play(GetScene(), kAlertSound);
    hasPlayedSound = true;
}

void InventoryFullReminder::Show(const Scene& scene, const std::string& text, float seconds) {
    GameObject* line = scene.FindWithTag(kTag);
    if (auto* reminder = line ? line->GetComponent<InventoryFullReminder>() : nullptr)
        reminder->ResetOnCounter(text, seconds);
}

void InventoryFullReminder::Update() {
    auto* group = gameObject().GetComponent<CanvasGroup>();
    if (onCounter > 0) {
        if (group) group->alpha = 1;
        // This may end below zero; the line stays visible until the next Update takes the other
        // branch.
        onCounter -= GetEngine().time.deltaTime;
        if (Label* text = messageTextObject.Get()) text->text = message;
    } else {
        if (group) group->alpha = 0;
        // Only here is the alert armed again, so a message set before this runs stays silent.
        hasPlayedSound = false;
    }
}

}  // namespace furrow
