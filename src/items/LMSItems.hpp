#pragma once
// The item registry on the level manager: every item template by category, and the templates of
// planted crops. It finds a template by name when a saved inventory, box or field is rebuilt.
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LMSItems : public ComponentOf<LMSItems> {
public:
    static constexpr std::string_view kClassName = "LMSItems";
    using TemplateList = std::vector<Ref<GameObject>>;

    TemplateList tools;
    TemplateList seeds;
    TemplateList crops;
    TemplateList ores;
    TemplateList fruits;
    TemplateList fishes;
    TemplateList plantedCrops;  // planted crop objects, found by their crop name; not items
    TemplateList miscellaneous;

    void Fields(FieldVisitor& v) override;

    // The item template whose record is named exactly `name`, searching tools, seeds, crops, ores,
    // fruits, fishes and then miscellaneous, each from its first entry; null when none is.
    GameObject* InventoryGetItem(const std::string& name) const;
    // The planted-crop template whose crop component has `cropName` exactly; null when none has.
    GameObject* CropObjectGetItem(const std::string& cropName) const;
};

}  // namespace furrow
