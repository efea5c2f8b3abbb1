#include "items/LMSItems.hpp"

#include <array>

#include "items/InventoryItemDescription.hpp"

namespace furrow {

namespace {

// Reads one string field of a component by name, whatever its class.
class StringField final : public FieldVisitorBase {
public:
    explicit StringField(std::string_view wanted) : wanted_(wanted) {}
    void Visit(std::string_view name, std::string& value) override {
        if (name == wanted_) found = &value;
    }
    // A field of the component itself, not one of the same name inside a record.
    void Visit(std::string_view, RecordField&) override {}
    void Visit(std::string_view, RecordListField&) override {}
    const std::string* found = nullptr;

private:
    std::string_view wanted_;
};

// The crop's name as its crop component holds it; the registry needs no more of that class.
const std::string* CropNameOf(const GameObject& crop) {
    Component* cropScript = crop.GetComponentByName("CropScript");
    if (!cropScript) return nullptr;
    StringField field("cropName");
    cropScript->Fields(field);
    return field.found;
}

}  // namespace

void LMSItems::Fields(FieldVisitor& v) {
    v("tools", tools);
    v("seeds", seeds);
    v("crops", crops);
    v("ores", ores);
    v("fruits", fruits);
    v("fishes", fishes);
    v("plantedCrops", plantedCrops);
    v("miscellaneous", miscellaneous);
}

GameObject* LMSItems::InventoryGetItem(const std::string& name) const {
    const std::array<const TemplateList*, 7> searchOrder{&tools,  &seeds,  &crops,        &ores,
                                                         &fruits, &fishes, &miscellaneous};
    for (const TemplateList* list : searchOrder)
        for (const Ref<GameObject>& entry : *list) {
            GameObject* object = entry.Get();
            const auto* record = object ? object->GetComponent<InventoryItemDescription>() : nullptr;
            if (record && record->itemName == name) return object;
        }
    return nullptr;
}

GameObject* LMSItems::CropObjectGetItem(const std::string& cropName) const {
    for (const Ref<GameObject>& entry : plantedCrops) {
        GameObject* object = entry.Get();
        const std::string* name = object ? CropNameOf(*object) : nullptr;
        if (name && *name == cropName) return object;
    }
    return nullptr;
}

}  // namespace furrow
