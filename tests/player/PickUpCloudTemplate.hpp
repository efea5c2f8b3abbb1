#pragma once
// The rising "+N" cloud as the level lays it out, for fixtures whose player shows pickups: a
// backdrop whose children are the item's picture and the count.
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "presentation/MoveObjectScript.hpp"

namespace furrow::testing {

inline GameObject& PickUpCloudTemplate(Scene& s, float riseSpeed) {
    GameObject& c = s.CreateTemplate("PickUpCloud");
    auto& rise = c.AddComponent<MoveObjectScript>();
    rise.distance = 1;
    rise.speed = riseSpeed;
    GameObject& backdrop = s.CreateTemplate("Cloud", &c);
    backdrop.AddComponent<SpriteRenderer>();
    s.CreateTemplate("Icon", &backdrop).AddComponent<SpriteRenderer>();
    s.CreateTemplate("Count", &backdrop).AddComponent<Label>();
    return c;
}

}  // namespace furrow::testing
