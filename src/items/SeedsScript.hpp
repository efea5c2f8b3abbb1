#pragma once
// What a seed item sows: the crop's name, the crop template that sowing copies, and the season
// (weather name) in which it may be sown.
#include <string>

#include "platform/Component.hpp"

namespace furrow {

class SeedsScript : public ComponentOf<SeedsScript> {
public:
    static constexpr std::string_view kClassName = "SeedsScript";
    std::string cropNameToPlant;
    Ref<GameObject> cropTemplate;
    std::string season;

    void Fields(FieldVisitor& v) override {
        v("cropNameToPlant", cropNameToPlant);
        v("cropTemplate", cropTemplate);
        v("season", season);
    }
};

}  // namespace furrow
