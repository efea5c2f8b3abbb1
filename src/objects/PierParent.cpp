/*
 * Keeps isInside in step with the player's trigger events; objects with other tags change nothing.
 */
#include "objects/PierParent.hpp"

#include "platform/GameObject.hpp"

namespace furrow {

void PierParent::OnTriggerEnter2D(GameObject& other) {
    if (other.tag == "Player") isInside = true;
}

void PierParent::OnTriggerExit2D(GameObject& other) {
    if (other.tag == "Player") isInside = false;
}

}  // namespace furrow
