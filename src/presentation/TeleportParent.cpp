/*
 * Exposes the two linked points as fields; `SetTeleportPoints` has an empty body.
 */
#include "presentation/TeleportParent.hpp"

namespace furrow {

void TeleportParent::Fields(FieldVisitor& v) {
    v("teleportPoint_1", teleportPoint_1);
    v("teleportPoint_2", teleportPoint_2);
}

void TeleportParent::SetTeleportPoints(const GameObject& /*point*/) {}

}  // namespace furrow
