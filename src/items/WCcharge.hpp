#pragma once
// The water a watering-can item holds: waterings left and its capacity, both set on the can's
// template. Watering takes one, a well fills it, the inventory draws it as a bar and the save keeps it.
#include "platform/Component.hpp"

namespace furrow {

class WCcharge : public ComponentOf<WCcharge> {
public:
    static constexpr std::string_view kClassName = "WCcharge";
    int currentCharges = 0;
    int maxCharges = 0;

    void Fields(FieldVisitor& v) override {
        v("currentCharges", currentCharges);
        v("maxCharges", maxCharges);
    }
};

}  // namespace furrow
