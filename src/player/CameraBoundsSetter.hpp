#pragma once
// An area of the map: while the player overlaps it, the camera's view stays inside its polygon. The
// area takes the camera from the first tick of contact, so the view arriving from a teleport is
// already held in the new place when the screen fades back in.
#include "platform/Component.hpp"

namespace furrow {

class CameraBoundsSetter : public ComponentOf<CameraBoundsSetter> {
public:
    static constexpr std::string_view kClassName = "CameraBoundsSetter";
    void OnTriggerEnter2D(GameObject& other) override;
    void OnTriggerStay2D(GameObject& other) override;

private:
    void TakeCamera(const GameObject& other);
};

}  // namespace furrow
