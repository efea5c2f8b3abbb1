/*
 * Gives the listed tile maps their winter look, once, at the start step. SetColourAndMaterials
 * first checks the level manager's weather, then hands each list with its tint or material to Tint
 * or Dress. Nothing here puts the earlier look back, and a change of weather after the start step
 * is not noticed.
 */
#include "level/WeatherColoursAndMaterials.hpp"

#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

namespace {

void Tint(std::vector<Ref<GameObject>>& objects, Color colour) {
    // An entry whose object is gone, or has no tile map, is passed over, so the rest of the list
    // is still tinted.
    for (Ref<GameObject>& object : objects)
        if (GameObject* o = object.Get())
            if (auto* map = o->GetComponent<Tilemap>()) map->color = colour;
}

void Dress(std::vector<Ref<GameObject>>& objects, const Material* material) {
    for (Ref<GameObject>& object : objects)
        if (GameObject* o = object.Get())
            if (auto* map = o->GetComponent<Tilemap>()) map->material = material;
}

}  // namespace

void WeatherColoursAndMaterials::Fields(FieldVisitor& v) {
    v("waterColour", waterColour);
    v("mountainColour", mountainColour);
    v("forestMaterial", forestMaterial);
    v("groundMaterial", groundMaterial);
    v("waterBlue", waterBlue);
    v("mountainBlue", mountainBlue);
    v("forestMat", forestMat);
    v("groundMat", groundMat);
    v("snowCover", snowCover);
}

void WeatherColoursAndMaterials::Start() {
    SetColourAndMaterials();
}

void WeatherColoursAndMaterials::SetColourAndMaterials() {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    const auto* lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    // With no level manager the season cannot be known, so the scene is left alone as in any other
    // season.
    if (!lms || lms->weatherLMS != LevelManagerScript::kWinter) return;
    Tint(waterColour, waterBlue);
    Tint(mountainColour, mountainBlue);
    Dress(groundMaterial, groundMat);
    Dress(forestMaterial, forestMat);
    if (GameObject* cover = snowCover.Get()) cover->SetActive(true);
}

}  // namespace furrow
