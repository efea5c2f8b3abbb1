#pragma once
// A one-shot effect object (dust, leaves, a splash) that removes itself when its animation ends:
// the animation's last event calls DestroyGameObject. No game code calls it.
#include "platform/Component.hpp"

namespace furrow {

class DestroyScript : public ComponentOf<DestroyScript> {
public:
    static constexpr std::string_view kClassName = "DestroyScript";

    void Operations(OperationList& ops) override;

    // Removes the object with its children at the end of the frame.
    void DestroyGameObject();
};

}  // namespace furrow
