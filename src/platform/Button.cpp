/*
 * Runs the button's calls on behalf of its own object while it takes taps.
 */
#include "platform/Button.hpp"

#include "platform/GameObject.hpp"
#include "platform/UISystem.hpp"

namespace furrow {

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    UISystem::Run(onClick, gameObject());
    return true;
}

}  // namespace furrow
