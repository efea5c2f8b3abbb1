#pragma once
// The winter look of the level, set once as the day starts: water and mountain tile maps take their
// winter tints, ground and forest maps their winter materials (the snowy drawings of their tiles)
// and the snow cover shows. Every other season leaves the scene as it is.
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Material.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class WeatherColoursAndMaterials : public ComponentOf<WeatherColoursAndMaterials> {
public:
    static constexpr std::string_view kClassName = "WeatherColoursAndMaterials";
    std::vector<Ref<GameObject>> waterColour;     // objects whose tile map takes waterBlue in winter
    std::vector<Ref<GameObject>> mountainColour;  // objects whose tile map takes mountainBlue in winter
    std::vector<Ref<GameObject>> forestMaterial;  // objects whose tile map takes forestMat in winter
    std::vector<Ref<GameObject>> groundMaterial;  // objects whose tile map takes groundMat in winter
    Color waterBlue{};
    Color mountainBlue{};
    const Material* forestMat = nullptr;
    const Material* groundMat = nullptr;
    Ref<GameObject> snowCover;  // shown in winter

    void Fields(FieldVisitor& v) override;
    void Start() override;

    void SetColourAndMaterials();
};

}  // namespace furrow
