#pragma once
// A tilled cell of soil (tagged "TilledGround"). Whether it has been fertilized and watered decides
// whether a tap with fertilizer or a watering can walks up to it; the crops and the save read them too.
#include "platform/Component.hpp"

namespace furrow {

class TilledGroundScript : public ComponentOf<TilledGroundScript> {
public:
    static constexpr std::string_view kClassName = "TilledGroundScript";
    bool isFertilized = false;
    bool isWatered = false;

    void Fields(FieldVisitor& v) override {
        v("isFertilized", isFertilized);
        v("isWatered", isWatered);
    }
};

}  // namespace furrow
