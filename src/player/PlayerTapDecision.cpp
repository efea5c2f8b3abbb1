// The tap decision and the arrival: what lies on the tapped cell and what the player holds decide how
// the character approaches the cell and what it does when it gets there.
#include "player/PlayerScript.hpp"

namespace furrow {

void PlayerScript::DecideTap() {
    // So far only the plain walk to the tapped cell; a blocked cell is swapped for a free one beside it.
    wayPoints = FindPathToTarget();
}

void PlayerScript::Arrive() {
    // So far arriving at the tapped cell only ends the walk.
    wayPoints.reset();
    ShowMarker(false);
}

}  // namespace furrow
