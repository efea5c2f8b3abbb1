#pragma once
// The shake of a moving object (the player while a tool charges). The rest position follows the
// object while it is still; during a shake the player's camera stops following so the view holds,
// and follows the player again on the tick the shake ends.
#include "presentation/ShakeComponent.hpp"

namespace furrow {

class VibrateDynamicScript : public ShakeComponent<VibrateDynamicScript> {
public:
    static constexpr std::string_view kClassName = "VibrateDynamicScript";

    void Operations(OperationList& ops) override;
    void Awake() override;
    void Update() override;

    // Starts a shake. A shake that starts while none runs rests where the object stands now, which
    // may be past where its last tick saw it (the player arrives and starts charging in one tick).
    void ResetVibrateTime();

private:
    void SetCameraFollow(bool follow);
};

}  // namespace furrow
