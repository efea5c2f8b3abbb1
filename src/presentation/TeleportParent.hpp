#pragma once
// The two end points of a pair of teleports, one in each place, each leading to the other.
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class TeleportParent : public ComponentOf<TeleportParent> {
public:
    static constexpr std::string_view kClassName = "TeleportParent";
    Ref<GameObject> teleportPoint_1;
    Ref<GameObject> teleportPoint_2;

    void Fields(FieldVisitor& v) override;

    // Leaves the pair as it is: which points pair up is level data, never changed while playing.
    void SetTeleportPoints(const GameObject& point);
};

}  // namespace furrow
