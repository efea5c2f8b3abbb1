/*
 * Adds five component classes to the caller's registry, the only state it touches; a further class
 * needs its own include and Add line here.
 */
#include "player/PlayerComponents.hpp"

#include "player/CameraBoundsSetter.hpp"
#include "player/CameraZoomScript.hpp"
#include "player/InputManager.hpp"
#include "player/PlayerScript.hpp"
#include "player/ToolMarkerSetter.hpp"

namespace furrow {

void PlayerComponents::Register(ComponentRegistry& registry) {
    registry.Add<PlayerScript>();
    registry.Add<InputManager>();
    registry.Add<CameraZoomScript>();
    registry.Add<CameraBoundsSetter>();
    registry.Add<ToolMarkerSetter>();
}

}  // namespace furrow
