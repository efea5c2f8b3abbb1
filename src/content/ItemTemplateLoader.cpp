/*
 * Builds scene content in JSON for each catalogue entry and has the scene loader turn it into a
 * stored object. Load first reads the shared pickup components, then checks each entry's name and
 * category, asks TemplateFor for its content and files the resulting object in the registry list
 * of its category. TemplateFor sorts an entry's keys into record fields and components, then lets
 * AddPickupPart fill in the shared ones. The pickup components are kept in a member between these
 * steps, so they have to be read before the first template is made.
 */
#include "content/ItemTemplateLoader.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "platform/Assets.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/JsonFieldWriter.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

// The catalogue's key for what every item carries to lie in the world.
constexpr const char* kPickupKey = "pickup";

// The registry lists an item may be filed under; planted crops are not items.
using ListOf = LMSItems::TemplateList LMSItems::*;
// Pairs a category name with a pointer to the registry member that lists it, so a new category
// needs a line here and the array's size raised.
constexpr std::array<std::pair<std::string_view, ListOf>, 7> kCategories{{
    {"tools", &LMSItems::tools},
    {"seeds", &LMSItems::seeds},
    {"crops", &LMSItems::crops},
    {"ores", &LMSItems::ores},
    {"fruits", &LMSItems::fruits},
    {"fishes", &LMSItems::fishes},
    {"miscellaneous", &LMSItems::miscellaneous},
}};

// The match is exact, including upper and lower case. The pointer returned leads into the constant
// table and stays valid, and null means an unknown category.
const ListOf* CategoryList(const std::string& category) {
    for (const auto& [name, list] : kCategories)
        if (name == category) return &list;
    return nullptr;
}

// The string under `key`, or empty when there is none or it is not a string.
std::string StringOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The names of the record's fields, from its own field list.
std::set<std::string, std::less<>> RecordFieldNames() {
    // Writing out a default record yields its keys, so a field added to the record's Fields is
    // accepted in the catalogue with no change here.
    InventoryItemDescription record;
    JsonFieldWriter writer;
    record.Fields(writer);
    std::set<std::string, std::less<>> names;
    for (auto it = writer.fields.begin(); it != writer.fields.end(); ++it) names.insert(it.key());
    return names;
}

}  // namespace

// The loader, assets and registry are kept as references and must outlive this object. The
// record's field names are gathered once, here.
ItemTemplateLoader::ItemTemplateLoader(SceneLoader& loader, const Assets& assets,
                                       const ComponentRegistry& registry)
    : loader_(loader), assets_(assets), registry_(registry), recordFields_(RecordFieldNames()) {}

void ItemTemplateLoader::LoadFile(const std::string& path, LMSItems* items,
                                  std::vector<std::string>& errors) {
    JsonDocument catalogue;
    std::string error;
    if (!TextFile::ReadJson(path, catalogue, error, "the item catalogue")) return errors.push_back(error);
    Load(catalogue, items, errors);
}

void ItemTemplateLoader::Load(const JsonDocument& document, LMSItems* items,
                              std::vector<std::string>& errors) {
    const json& catalogue = document.root();
    if (!catalogue.is_object() || !catalogue.contains("items") || !catalogue["items"].is_array())
        return errors.push_back(document.Where(catalogue) + ": expected {\"items\": [...]}");
    // Has to come before the loop, since each template copies from it. A second Load replaces the
    // part kept from the first.
    pickupPart_ = PickupPart(document, errors);
    std::set<std::string> names;
    for (size_t i = 0; i < catalogue["items"].size(); ++i) {
        const json& item = catalogue["items"][i];
        // Entries are counted from zero, so the first one is reported as "item 0".
        const std::string where = document.Where(item) + ": item " + std::to_string(i);
        if (!item.is_object() || !item.contains("itemName") || !item["itemName"].is_string()) {
            errors.push_back(where + " has no \"itemName\"");
            continue;
        }
        const std::string name = item["itemName"].get<std::string>();
        // A missing category or one that is not a string reads as empty, which matches no table
        // entry and so gets the same message as an unknown one.
        const ListOf* list = CategoryList(StringOr(item, "category"));
        if (!list) {
            errors.push_back(where + " (" + name + ") has no known \"category\"");
            continue;
        }
        // The name is claimed only after the category has passed, so an entry skipped for its
        // category does not block a later one of the same name.
        if (!names.insert(name).second) {
            errors.push_back(where + ": \"" + name + "\" is listed twice; the first one counts");
            continue;
        }
        const json added =
            TemplateFor(document, item, "item " + std::to_string(i) + " (" + name + ")", errors);
        // The template's own fields are read by the scene loader, which names the item's line.
        GameObject* object = loader_.AddObject(added, nullptr, true, document.Where(item));
        // The template is added to the loader even when there is no registry to list it in. The
        // list is a pointer to a member pointer, hence the double star.
        if (object && items) (items->**list).push_back(Ref<GameObject>(object));
    }
}

json ItemTemplateLoader::PickupPart(const JsonDocument& catalogue, std::vector<std::string>& errors) const {
    json part = json::array();
    const json& root = catalogue.root();
    auto it = root.find(kPickupKey);
    // A catalogue without a pickup object is valid and gives an empty array, with no message.
    if (it == root.end()) return part;
    if (!it->is_object()) {
        errors.push_back(catalogue.Where(*it) + ": \"pickup\" needs an object keyed by component class");
        return part;
    }
    for (auto c = it->begin(); c != it->end(); ++c) {
        const std::string where = catalogue.Where(*c) + ": pickup: \"" + c.key() + "\"";
        if (!registry_.Has(c.key())) {
            errors.push_back(where + " is no component class of the game");
        } else if (!c->is_object()) {
            errors.push_back(where + " needs an object of the component's fields");
        } else {
            json component = *c;
            // Set after the copy, so the key decides the class even if the object holds a "type"
            // of its own.
            component["type"] = c.key();
            part.push_back(std::move(component));
        }
    }
    return part;
}

void ItemTemplateLoader::AddPickupPart(json& components) const {
    for (const json& shared : pickupPart_) {
        // Reading "type" relies on every component in both lists having one, which TemplateFor and
        // PickupPart see to when they build them.
        auto own = std::find_if(components.begin(), components.end(),
                                [&](const json& c) { return c["type"] == shared["type"]; });
        if (own == components.end()) {
            components.push_back(shared);
            continue;
        }
        // Only top-level fields are merged. If the shared part gives a = 1 and b = 2 and the entry
        // gives a = 5, the result is a = 5 and b = 2; a nested object in the entry is kept whole.
        for (auto field = shared.begin(); field != shared.end(); ++field)
            if (!own->contains(field.key())) (*own)[field.key()] = *field;
    }
}

json ItemTemplateLoader::TemplateFor(const JsonDocument& catalogue, const json& item,
                                     const std::string& entry, std::vector<std::string>& errors) const {
    // A template thrown into the world is one unit of its item unless the catalogue says otherwise:
    // a fruit, a log or a box given back is one thing (a copy for a list starts at 0 all the same).
    json record = {{"type", "InventoryItemDescription"}, {"itemCount", 1}};
    json components = json::array();
    for (auto it = item.begin(); it != item.end(); ++it) {
        const std::string& key = it.key();
        if (key == "category") continue;
        const std::string where = catalogue.Where(*it) + ": " + entry;
        // Component classes are tried first, so a key that is both a class name and a record field
        // is read as a component.
        if (registry_.Has(key)) {
            // A data component of its own: a watering can's charges, a seed packet's crop.
            if (!it->is_object()) {
                errors.push_back(where + ": \"" + key + "\" needs an object of the component's fields");
                continue;
            }
            json component = *it;
            component["type"] = key;
            components.push_back(std::move(component));
        } else if (recordFields_.count(key)) {
            record[key] = *it;  // the record's reader reports a value of the wrong shape
        } else if (it->is_object()) {
            errors.push_back(where + ": \"" + key + "\" is no component class of the game");
        } else {
            errors.push_back(where + ": \"" + key + "\" is no field of an item");
        }
    }
    // The picture must be named and also be among the loaded sprites, so the art has to be loaded
    // before the catalogue. Otherwise the name is taken out of the record too, and the template
    // gets no sprite renderer from here.
    const std::string sprite = StringOr(item, "itemSprite");
    const bool hasPicture = !sprite.empty() && assets_.sprites.Find(sprite);
    if (!hasPicture) record.erase("itemSprite");
    // The record goes to the front and the renderer right behind it. The position is taken afresh
    // for the second insertion because the first one invalidates iterators.
    components.insert(components.begin(), record);
    if (hasPicture)
        components.insert(components.begin() + 1, json{{"type", "SpriteRenderer"}, {"sprite", sprite}});
    // Runs last, when the entry's own components are all in the list, so that their fields win
    // over the shared ones.
    AddPickupPart(components);
    return {{"name", StringOr(item, "itemName")}, {"components", components}};
}

}  // namespace furrow
