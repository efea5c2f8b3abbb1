#pragma once
// An area of the map: while the player overlaps it, the camera's view stays inside its polygon.
#include "platform/Component.hpp"

namespace furrow {

class CameraBoundsSetter : public ComponentOf<CameraBoundsSetter> {
public:
    static constexpr std::string_view kClassName = "CameraBoundsSetter";
    void OnTriggerStay2D(GameObject& other) override;
};

}  // namespace furrow
