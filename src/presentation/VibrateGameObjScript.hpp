#pragma once
// The shake of an object that stays where it stands (a tree or a rock hit by a tool). Its rest
// position is taken once, on creation. Trees, rocks and fruit trees read `isVirbating` as a scene
// flag when they are created: when it is on they do not block their cell.
#include "presentation/ShakeComponent.hpp"

namespace furrow {

class VibrateGameObjScript : public ShakeComponent<VibrateGameObjScript> {
public:
    static constexpr std::string_view kClassName = "VibrateGameObjScript";

    void Operations(OperationList& ops) override;
    void Awake() override;
    void Update() override;

    // Starts a shake (hits may set `vibrateCounter` to `vibrateTime` directly, which is the same).
    void ResetVibrateTime() { vibrateCounter = vibrateTime; }
};

}  // namespace furrow
