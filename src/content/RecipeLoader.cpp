/*
 * Fills in each crafting equipment template of a scene from the entry of a JSON document that
 * matches its kind. LoadFile parses the file and hands it to Load, which indexes the entries by
 * kind, walks the scene's templates and calls Apply for each match. Apply runs the component's
 * Fields twice, first for plain values and then for item names rewritten as template references,
 * and CheckLengths then trims the result. Problems are added to `errors` as text, and the loading
 * goes on with the next template.
 */
#include "content/RecipeLoader.hpp"

#include <algorithm>
#include <map>

#include "content/KindedEntries.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/JsonFieldReader.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr const char* kListKey = "craftingEquipment";
constexpr const char* kKindKey = "typeOfCraftingObject";
// The keys that name catalogue items, and are read as references to their templates.
constexpr const char* kItemKeys[] = {"outputObjects", "craftingEquipmentOriginalItem"};

// The item names of an entry as references to their templates ("Tomato" becomes "#Tomato").
json ItemReferences(const json& entry) {
    json references = json::object();
    for (const char* key : kItemKeys) {
        // A missing key is left out of the result, so the reference pass sees only what the entry
        // really holds.
        const auto value = entry.find(key);
        if (value == entry.end()) continue;
        if (value->is_string()) {
            references[key] = "#" + value->get<std::string>();
        } else if (value->is_array()) {
            // The list keeps its length and order, with a non-string element copied unchanged,
            // because products are matched to inputs by index.
            json& list = references[key] = json::array();
            for (const json& name : *value)
                list.push_back(name.is_string() ? json("#" + name.get<std::string>()) : name);
        } else {
            references[key] = *value;  // the reader tells what is wrong with it
        }
    }
    return references;
}

// Every input has its product and its time: a shorter list cuts the inputs to its length.
void CheckLengths(CraftingObjectScript& equipment, const JsonDocument& document, const json& entry,
                  const std::string& subject, std::vector<std::string>& errors) {
    const size_t inputs = equipment.inputNames.size();
    // With 3 inputs, 2 products and 3 times, usable is 2 and the third input is dropped. With 2
    // inputs and 3 products nothing is reported, and the spare product stays in its list.
    const size_t usable =
        std::min({inputs, equipment.outputObjects.size(), equipment.craftingTimeList.size()});
    if (usable < inputs) {
        errors.push_back(document.Where(entry) + ": " + subject + ": " + std::to_string(inputs) +
                         " inputs but " + std::to_string(equipment.outputObjects.size()) + " products and " +
                         std::to_string(equipment.craftingTimeList.size()) +
                         " times; it takes only the first " + std::to_string(usable));
        equipment.inputNames.resize(usable);
    }
    // This covers the whole list of times, including those past the usable length.
    for (int& minutes : equipment.craftingTimeList)
        if (minutes < 0) {
            errors.push_back(document.Where(entry) + ": " + subject + ": a crafting time below 0 reads as 0");
            minutes = 0;
        }
}

void Apply(CraftingObjectScript& equipment, const SceneLoader& loader, const JsonDocument& document,
           const json& entry, std::vector<std::string>& errors) {
    const std::string subject = "equipment \"" + equipment.typeOfCraftingObject + "\"";
    // The item keys are taken out of a copy, so the value pass and its check for unknown keys
    // never meet them; they are read in the reference pass below.
    json values = entry;
    for (const char* key : kItemKeys) values.erase(key);
    const Assets& assets = equipment.GetEngine().assets();
    JsonFieldReader reader(values, JsonFieldReader::Pass::Values, assets);
    equipment.Fields(reader);
    reader.CheckUnknownKeys();
    KindedEntries::Report(document, entry, subject, reader.errors, errors);
    const json items = ItemReferences(entry);  // the reader keeps a reference to it
    JsonFieldReader references(items, JsonFieldReader::Pass::References, assets,
                               [&loader](const std::string& path) { return loader.Resolve(path); });
    equipment.Fields(references);
    KindedEntries::Report(document, entry, subject, references.errors, errors);
    // The lengths can only be compared here, after both passes, since the products come from the
    // second one.
    CheckLengths(equipment, document, entry, subject, errors);
}

}  // namespace

void RecipeLoader::LoadFile(Scene& scene, const SceneLoader& loader, const std::string& path,
                            std::vector<std::string>& errors) {
    JsonDocument list;
    std::string error;
    if (!TextFile::ReadJson(path, list, error, "the recipe list")) return errors.push_back(error);
    Load(scene, loader, list, errors);
}

void RecipeLoader::Load(Scene& scene, const SceneLoader& loader, const JsonDocument& document,
                        std::vector<std::string>& errors) {
    const json& root = document.root();
    // contains is tested before the const operator[], which must not be used with a key that is
    // absent.
    if (!root.is_object() || !root.contains(kListKey) || !root[kListKey].is_array())
        return errors.push_back(document.Where(root) + ": expected {\"" + kListKey + "\": [...]}");
    std::map<std::string, const json*> entries =
        KindedEntries::ByKind(document, kListKey, kKindKey, "equipment", errors);
    std::map<std::string, bool> used;
    for (GameObject* piece : scene.templates()) {
        auto* found = piece->GetComponent<CraftingObjectScript>();
        if (!found) continue;
        CraftingObjectScript& equipment = *found;
        // Several templates may share a kind: each gets the same entry, and the entry counts as
        // used once.
        const auto entry = entries.find(equipment.typeOfCraftingObject);
        if (entry == entries.end()) {
            errors.push_back(document.Where(root) + ": no recipes for \"" + equipment.typeOfCraftingObject +
                             "\" (template \"" + equipment.gameObject().name + "\"); it takes nothing");
            continue;
        }
        Apply(equipment, loader, document, *entry->second, errors);
        used[entry->first] = true;
    }
    // What is left over are entries that matched no template, such as a misspelt kind.
    for (const auto& [kind, entry] : entries)
        if (!used.count(kind))
            errors.push_back(document.Where(*entry) + ": no equipment template of the kind \"" + kind + "\"");
}

}  // namespace furrow
