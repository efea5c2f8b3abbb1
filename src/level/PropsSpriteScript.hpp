#pragma once
// A scenery prop: its winter picture in winter, and drawn over the player standing behind it (higher
// on the screen) while both are on the default sorting layer.
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

class PropsSpriteScript : public ComponentOf<PropsSpriteScript> {
public:
    static constexpr std::string_view kClassName = "PropsSpriteScript";
    static constexpr std::string_view kDefaultLayer = "Default";
    const Sprite* winterSprite = nullptr;
    Ref<SpriteRenderer> sRen;  // the prop's own renderer, taken on start
    Ref<GameObject> player;    // found on start

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace furrow
