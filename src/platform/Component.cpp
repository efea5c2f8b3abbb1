/*
 * Invoke works by handing a list that carries the request to Operations and then asking whether it
 * matched; everything else goes through the owner, which must be set.
 */
#include "platform/Component.hpp"

#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

bool Component::Invoke(std::string_view operation, std::string_view argument, GameObject* caller) {
    OperationList list(operation, argument, caller);
    Operations(list);
    return list.Found();
}

Scene& Component::GetScene() const {
    return owner_->scene();
}

Engine& Component::GetEngine() const {
    return owner_->scene().engine();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner_ && owner_->ActiveInHierarchy();
}

}  // namespace furrow
