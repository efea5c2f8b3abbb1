#pragma once
// The level's sound effects by number, on the object tagged "SFXManager": every component that makes
// a sound finds this object by its tag and asks for an index. One voice: a new effect cuts off the
// one still sounding. The indices callers use:
//   0 pickaxe on rock        1 hoe, digging up, taking back   2 pickup joins the inventory
//   5 purchase or sale       6 storage box opens              8 tool starts charging
//   9 watering               10 axe hit                       11 tree starts to fall
//   12 tree lands            13 shop opens                    14 bed, selling crate panel
//   15 panel closed          16 UI click                      17 sowing or placing ends
//   18 can refilled          19 timed message                 20 fruit tree used
// (3, 4 and 7 are requested by nothing.)
#include <vector>

#include "platform/AudioClip.hpp"
#include "platform/Component.hpp"

namespace furrow {

class SFXManagerScript : public ComponentOf<SFXManagerScript> {
public:
    static constexpr std::string_view kClassName = "SFXManagerScript";
    std::vector<const AudioClip*> sfxClips;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;

    // Plays effect `x` on the object's audio source. An index outside the list, or an object without
    // a source, plays nothing.
    void PlaySFX(int x);
};

}  // namespace furrow
