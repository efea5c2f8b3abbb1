#pragma once
// Planted crops ("CropObjectsInScene"): one entry per crop,
// x,y,cropName,cropPlantDay,cropGrowthDay,lastDayWatered,killCrop,lastDayPicked. The saver has already
// added the day of growth of a crop watered today; the crop's other fields come from its template.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "save/RecordFields.hpp"

namespace furrow {

class CropRecord {
public:
    static constexpr std::string_view kKey = "CropObjectsInScene";

    struct Entry {
        Vector2 position;
        std::string cropName;  // names the planted-crop template
        int cropPlantDay = 0;
        int cropGrowthDay = 0;
        int lastDayWatered = 0;
        bool killCrop = false;
        int lastDayPicked = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static std::string Encode(const std::vector<Entry>& crops);
    static DecodedRecord<Entry> Decode(std::string_view record);
};

}  // namespace furrow
