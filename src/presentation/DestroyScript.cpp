/*
 * Registers the object's removal under a string name, through which an animation event can reach
 * it.
 */
#include "presentation/DestroyScript.hpp"

#include "platform/Scene.hpp"

namespace furrow {

void DestroyScript::Operations(OperationList& ops) {
    ops("DestroyGameObject", this, &DestroyScript::DestroyGameObject);
}

void DestroyScript::DestroyGameObject() {
    GetScene().Destroy(&gameObject());
}

}  // namespace furrow
