#pragma once
// An ambient sound tied to an area (water by the pier, birds in the forest): it plays while the
// character is within `maxDistance` of the area's polygon, at `maxVolume` inside the area and fading
// linearly to nothing at `maxDistance`, where it stops.
#include "platform/AudioSource.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Component.hpp"

namespace furrow {

class ClosestPtBounds : public ComponentOf<ClosestPtBounds> {
public:
    static constexpr std::string_view kClassName = "ClosestPtBounds";
    Ref<GameObject> playerObject;
    float maxDistance = 1;
    Ref<PolygonCollider2D> pCol;
    Ref<AudioSource> aSource;
    float maxVolume = 1;

    void Fields(FieldVisitor& v) override;
    // Finds the character and this object's area and sound once every object of the level exists.
    void Start() override;
    void Update() override { PlayBasedOnPlayerPosition(); }

    // Starts, stops and sets the volume of the sound by the character's distance from the area.
    void PlayBasedOnPlayerPosition();
};

}  // namespace furrow
