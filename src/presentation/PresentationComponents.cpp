#include "presentation/PresentationComponents.hpp"

#include "presentation/ClosestPtBounds.hpp"
#include "presentation/MusicManager.hpp"
#include "presentation/SFXManagerScript.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {

void PresentationComponents::Register(ComponentRegistry& registry) {
    registry.Add<VibrateDynamicScript>();
    registry.Add<SFXManagerScript>();
    registry.Add<MusicManager>();
    registry.Add<ClosestPtBounds>();
}

}  // namespace furrow
