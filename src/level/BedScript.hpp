#pragma once
// The bed's trigger area: walking onto it asks whether to sleep; yes ends the day, no goes back to
// the day. The question pauses the level while it is shown.
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;

class BedScript : public ComponentOf<BedScript> {
public:
    static constexpr std::string_view kClassName = "BedScript";
    static constexpr int kBedSound = 14;
    Ref<GameObject> sleepConfirmation;  // the question panel with its two buttons

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void OnTriggerEnter2D(GameObject& other) override;

    // The question's two buttons.
    void AcceptSleepConfirmation();
    void CancelSleepConfirmation();

private:
    LevelManagerScript* FindLevelManager() const;
    void ShowQuestion(bool shown);
};

}  // namespace furrow
