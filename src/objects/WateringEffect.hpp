#pragma once
// The short-lived splash the watering action leaves on each watered cell. Its animation wets the
// tilled ground under it (WaterGround) and then removes the object; no game code calls either.
#include <string>

#include "platform/Component.hpp"

namespace furrow {

class WateringEffect : public ComponentOf<WateringEffect> {
public:
    static constexpr std::string_view kClassName = "WateringEffect";

    void Operations(OperationList& ops) override;

    // Wets the tilled ground under the splash, if there is any and it is still dry.
    void WaterGround();
    // The object of the first collider at the point whose object has that tag, or null.
    GameObject* CheckAndGetInteractableObject(Vector3 position, const std::string& tag) const;
};

}  // namespace furrow
