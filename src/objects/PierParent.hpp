#pragma once
// The pier's trigger area: it knows whether the player stands on the pier, so the free trap spots
// show their markers only then.
#include "platform/Component.hpp"

namespace furrow {

class PierParent : public ComponentOf<PierParent> {
public:
    static constexpr std::string_view kClassName = "PierParent";
    bool isInside = false;  // the player is in the area

    void Fields(FieldVisitor& v) override { v("isInside", isInside); }
    void OnTriggerEnter2D(GameObject& other) override;
    void OnTriggerExit2D(GameObject& other) override;
};

}  // namespace furrow
