/*
 * Adds the component classes of this group to the registry it is given, one call per class, and
 * keeps no state of its own. `Register` takes each class as a template argument, which is why
 * every header is included above.
 */
#include "presentation/PresentationComponents.hpp"

#include "presentation/BezierCurveMovement.hpp"
#include "presentation/ClosestPtBounds.hpp"
#include "presentation/DestroyScript.hpp"
#include "presentation/FadeScreen.hpp"
#include "presentation/FarmBoundsScript.hpp"
#include "presentation/HomeBoundsScript.hpp"
#include "presentation/InteractScript.hpp"
#include "presentation/MenuManager.hpp"
#include "presentation/MoveObjectScript.hpp"
#include "presentation/MusicManager.hpp"
#include "presentation/NarrationScript.hpp"
#include "presentation/SFXManagerScript.hpp"
#include "presentation/TapMarkerEffects.hpp"
#include "presentation/TeleportParent.hpp"
#include "presentation/TeleportPoint.hpp"
#include "presentation/TeleportScreen.hpp"
#include "presentation/TutorialScript.hpp"
#include "presentation/VibrateDynamicScript.hpp"
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {

// A new component class needs both its include and a line here before content can name it.
// `ShakeComponent` has no line because it is a template base, not a component that content can
// name. No call here uses the result of another.
void PresentationComponents::Register(ComponentRegistry& registry) {
    registry.Add<BezierCurveMovement>();
    registry.Add<DestroyScript>();
    registry.Add<InteractScript>();
    registry.Add<MoveObjectScript>();
    registry.Add<VibrateDynamicScript>();
    registry.Add<VibrateGameObjScript>();
    registry.Add<SFXManagerScript>();
    registry.Add<MusicManager>();
    registry.Add<MenuManager>();
    registry.Add<ClosestPtBounds>();
    registry.Add<FarmBoundsScript>();
    registry.Add<HomeBoundsScript>();
    registry.Add<TeleportScreen>();
    registry.Add<FadeScreen>();
    registry.Add<TeleportParent>();
    registry.Add<TeleportPoint>();
    registry.Add<TapMarkerEffects>();
    registry.Add<NarrationScript>();
    registry.Add<TutorialScript>();
}

}  // namespace furrow
