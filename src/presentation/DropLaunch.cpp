/*
 * Gives a dropped item the three points of its curve and sets it flying. Throw makes the copy and
 * hands it to Launch, which can also be used directly on an object that already exists.
 */
#include "presentation/DropLaunch.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {

BezierCurveMovement& DropLaunch::Launch(GameObject& drop, const Points& points) {
    auto* flight = drop.GetComponent<BezierCurveMovement>();
    if (!flight) flight = &drop.AddComponent<BezierCurveMovement>();
    Random& random = drop.scene().engine().random;
    flight->a = points.start;
    // Each draw is its own statement because the order of evaluating function arguments is
    // unspecified in C++, which could swap the random values.
    const float cx = random.Range(points.landing.x - kLandingHalfWidth, points.landing.x + kLandingHalfWidth);
    const float cy =
        random.Range(points.landing.y - kLandingHalfHeight, points.landing.y + kLandingHalfHeight);
    flight->c = {cx, cy};
    // With all points at (2, 3), cx 2.5 and h 9, the control point becomes (2.5, 12).
    const float h = random.Range(kPeakLow, kPeakHigh);
    // The control point keeps the landing spot's sideways offset from the start.
    flight->b = {points.peakBase.x + (cx - points.start.x), points.peakBase.y + h};
    flight->startMovement = true;
    return *flight;
}

GameObject& DropLaunch::Throw(const GameObject& drop, Vector3 spawnAt, const Points& points) {
    GameObject& copy = drop.scene().Instantiate(drop, spawnAt);
    Launch(copy, points);
    return copy;
}

}  // namespace furrow
