#pragma once
// The timed message: the one line through which the game tells the player things for a few seconds.
// Its object (tagged "InventoryFullReminder") carries a canvas group that shows or hides the line.
#include <string>

#include "items/SoundCue.hpp"
#include "platform/Component.hpp"
#include "platform/Label.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class Scene;

class InventoryFullReminder : public ComponentOf<InventoryFullReminder> {
public:
    static constexpr std::string_view kClassName = "InventoryFullReminder";
    static constexpr std::string_view kTag = "InventoryFullReminder";
    static constexpr int kAlertSound = SoundCue::kAlert;

    float onTime = 0;     // the shop's closing message shows for onTime × 5 seconds
    float onCounter = 0;  // seconds the message still shows
    std::string message;
    Ref<Label> messageTextObject;
    bool hasPlayedSound = false;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    // Shows `messageString` for `time` seconds, replacing any message still showing. The alert
    // sounds once for a run of messages that follow each other without the line going blank.
    void ResetOnCounter(const std::string& messageString, float time);

    // ResetOnCounter on the timed message of the scene, found by its tag; nothing when it has none.
    static void Show(const Scene& scene, const std::string& text, float seconds);
};

}  // namespace furrow
