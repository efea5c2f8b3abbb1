#pragma once
// One end of a teleport on the map: the player stepping onto it starts the teleport screen's fade
// toward `destination`, once per step (the contact's beginning), and pauses the level for the fade,
// so no tap starts another walk meanwhile. The destination is never a teleport point itself, so
// arriving does not send the player back.
#include <string>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class TeleportScreen;

class TeleportPoint : public ComponentOf<TeleportPoint> {
public:
    static constexpr std::string_view kClassName = "TeleportPoint";
    Ref<TeleportScreen> teleportScreen;
    Ref<GameObject> destination;  // where the character arrives
    std::string placeName;        // the name the fade shows

    void Fields(FieldVisitor& v) override;
    // A player stepping on starts the teleport, unless one is already under way.
    void OnTriggerEnter2D(GameObject& other) override;
};

}  // namespace furrow
