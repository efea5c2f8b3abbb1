#pragma once
// The narration of chosen days, on the level manager's object: on a day of its list the level opens
// with the narration panel, which holds the day still until the player taps to go on. The tap counts
// only once the panel has shown for `tapNextTime` seconds (the "tap to continue" hint appears then);
// the panel then fades out over a second and the day runs. On any other day it does nothing at all.
#include <string>
#include <vector>

#include "platform/CanvasGroup.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Label.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;

class NarrationScript : public ComponentOf<NarrationScript> {
public:
    static constexpr std::string_view kClassName = "NarrationScript";

    Ref<CanvasGroup> narrationObjectCanvasGroup;  // the panel: shown or hidden, and faded
    Ref<Label> narrationText;
    std::vector<int> daysForNarration;          // total day counts that open with a narration
    std::vector<std::string> narrationDetails;  // the words of each, in the same order
    Ref<LevelManagerScript> lms;                // on the same object, taken on creation
    bool hasPressedNext = false;
    Ref<GameObject> tapNextTextObject;  // "tap to continue", shown once a tap counts
    float tapNextTime = 1;              // seconds before a tap counts

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Awake() override;
    // SetNarration, every tick until the narration is over for the day.
    void Update() override;

    // Shows the day's narration and pauses the level, or fades it out once dismissed; on a day
    // without one it hides the panel and stops for the day.
    void SetNarration();
    // The panel's tap: dismisses the narration once it has shown long enough; earlier taps are ignored.
    void ButtonFunc();

private:
    void ShowPanel(bool shown);
    // Hides the panel for good and stops ticking until the next day.
    void Finish();
};

}  // namespace furrow
