#pragma once
// The throw every dropping object shares (trees, rocks, crops, fruit trees, fish traps, crafting
// equipment, torches, storage boxes, the tutorial gift): the dropped item flies its arc from a
// start point to a random spot around a landing centre, under a control point 8 to 10 units above a
// base point. Each thrower chooses the three points; most use its own position for all three.
#include "platform/Math.hpp"

namespace furrow {

class BezierCurveMovement;
class GameObject;

class DropLaunch {
public:
    struct Points {
        Vector2 start;     // where the flight starts
        Vector2 landing;   // the centre of the landing area
        Vector2 peakBase;  // the control point lies 8 to 10 units above this
    };
    // Start, landing centre and peak base all at one point (the thrower's own position).
    static Points From(Vector2 p) { return {p, p, p}; }

    static constexpr float kLandingHalfWidth = 1;      // the landing spot is within this sideways
    static constexpr float kLandingHalfHeight = 0.5f;  // and within this up or down
    static constexpr float kPeakLow = 8;               // the control point's height over the base
    static constexpr float kPeakHigh = 10;

    // Sets the flight of `drop` and starts it, drawing from the game's random generator the landing
    // spot's x, then its y, then the control point's height. A drop whose template carries no flight
    // gets one with the default speed, so it still lands instead of hanging where it was made.
    static BezierCurveMovement& Launch(GameObject& drop, const Points& points);
    // Copies the item template `drop` into its scene at `spawnAt` and launches the copy.
    static GameObject& Throw(const GameObject& drop, Vector3 spawnAt, const Points& points);
};

}  // namespace furrow
