#include "presentation/PresentationComponents.hpp"

#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {

void PresentationComponents::Register(ComponentRegistry& registry) {
    registry.Add<VibrateDynamicScript>();
}

}  // namespace furrow
