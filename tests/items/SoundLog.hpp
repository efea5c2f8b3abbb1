#pragma once
// Stands in for the sound-effect player: records the effects asked for, by index.
#include <vector>

#include "platform/Component.hpp"

namespace furrow::testing {

class SoundLog : public ComponentOf<SoundLog> {
public:
    static constexpr std::string_view kClassName = "SoundLog";
    std::vector<int> played;
    void Operations(OperationList& ops) override { ops("PlaySFX", this, &SoundLog::PlaySFX); }
    void PlaySFX(int index) { played.push_back(index); }
};

}  // namespace furrow::testing
