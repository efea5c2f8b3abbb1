#pragma once
// Turns the item catalogue (assets/data/items.json) into item templates: one stored object per item
// with its record, its picture and any data component the catalogue gives it, each listed in the
// item registry under its category. An entry's keys are its "category", the fields of its record and
// objects keyed by a component class; anything else is reported, never dropped.
//
// The catalogue's "pickup" object, keyed by component class too, is what every item carries to lie
// in the world as a pickup (its trigger, its attraction, its drop flight): each template gets those
// components, and an entry that names one of those classes itself changes only the fields it gives.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace furrow {

class Assets;
class ComponentRegistry;
class JsonDocument;
class LMSItems;
class SceneLoader;

class ItemTemplateLoader {
public:
    ItemTemplateLoader(SceneLoader& loader, const Assets& assets, const ComponentRegistry& registry);

    // Reads the catalogue file; a file that cannot be read or parsed is reported in `errors`.
    void LoadFile(const std::string& path, LMSItems* items, std::vector<std::string>& errors);
    // Adds a template per entry of {"items": [...], "pickup": {...}} and lists it in `items` (may be
    // null); "pickup" may be left out. Entries
    // without a name, with an unknown category or with a name already taken are reported and skipped;
    // a key that is neither a record field nor a component class is reported and the rest still loads.
    // Every message starts with the file and the line of the value concerned.
    void Load(const JsonDocument& catalogue, LMSItems* items, std::vector<std::string>& errors);

private:
    // The components of the catalogue's "pickup" object; a key that is no component class, or a value
    // that is not an object of its fields, is reported and left out.
    nlohmann::json PickupPart(const JsonDocument& catalogue, std::vector<std::string>& errors) const;
    // The template of one catalogue entry as scene content: the record, a sprite renderer when the
    // item's picture exists, and a component for every key that names a component class.
    nlohmann::json TemplateFor(const JsonDocument& catalogue, const nlohmann::json& item,
                               const std::string& entry, std::vector<std::string>& errors) const;
    // Adds the pickup part's components to a template's list; fields the entry gives win.
    void AddPickupPart(nlohmann::json& components) const;

    SceneLoader& loader_;
    const Assets& assets_;
    const ComponentRegistry& registry_;
    std::set<std::string, std::less<>> recordFields_;
    nlohmann::json pickupPart_ = nlohmann::json::array();
};

}  // namespace furrow
