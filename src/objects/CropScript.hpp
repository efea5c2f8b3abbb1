#pragma once
// A planted crop (tagged "CropObject"). A ripe one takes over any tap on its cell: the player walks up
// to it and harvests instead of tilling, sowing or anything else there.
#include "platform/Component.hpp"

namespace furrow {

class CropScript : public ComponentOf<CropScript> {
public:
    static constexpr std::string_view kClassName = "CropScript";
    bool isHarvestable = false;  // the player may harvest it now

    void Fields(FieldVisitor& v) override { v("isHarvestable", isHarvestable); }
};

}  // namespace furrow
