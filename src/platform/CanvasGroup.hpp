#pragma once
// Fades a UI subtree as one (alpha multiplies down the tree) and can stop it catching taps.
#include "platform/Component.hpp"

namespace furrow {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    static constexpr std::string_view kClassName = "CanvasGroup";
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Fields(FieldVisitor& v) override {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
};

}  // namespace furrow
