#pragma once
// A tilled cell of soil (tagged "TilledGround"). Whether it has been fertilized and watered decides
// whether a tap with fertilizer or a watering can walks up to it; the crops and the save read them too.
// Its renderer shows the plain tilled look of its template until one of the flags is set, then the
// look of its flags, every tick.
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class Scene;

class TilledGroundScript : public ComponentOf<TilledGroundScript> {
public:
    static constexpr std::string_view kClassName = "TilledGroundScript";
    static constexpr const char* kTag = "TilledGround";
    bool isFertilized = false;
    bool isWatered = false;
    const Sprite* fertilsed = nullptr;
    const Sprite* watered = nullptr;
    const Sprite* fertilsedAndWatered = nullptr;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    // The tilled ground under a point: the first collider there whose object is tagged
    // "TilledGround", in the order the point query gives them; null when there is none.
    static TilledGroundScript* At(const Scene& scene, Vector3 point);
};

}  // namespace furrow
