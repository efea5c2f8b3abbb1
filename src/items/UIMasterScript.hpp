#pragma once
// A pair of button actions that show and hide another inventory panel (which one is scene data).
// While it is open, taps on the map do not walk; the level is not paused.
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class PlayerScript;

class UIMasterScript : public ComponentOf<UIMasterScript> {
public:
    static constexpr std::string_view kClassName = "UIMasterScript";
    Ref<GameObject> inventoryObj;
    bool inventoryOpened = false;
    Ref<PlayerScript> pScript;  // the player's, found on creation

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Awake() override;

    // Shows the panel and stops the walk.
    void EnableInventory();
    void DisableInventory();
};

}  // namespace furrow
