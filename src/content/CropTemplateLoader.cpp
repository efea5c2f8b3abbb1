/*
 * Rewrites crop entries as the JSON of scene objects and lets the scene loader create them, so
 * crops go through the same reading and checks as scene content. Load checks the names,
 * TemplateFor assembles an object's components, and HarvestList and DataAssetFor fill the two
 * parts whose layout differs from the entry. Harvest items are written as "#name" references, but
 * the sheet's harvest picture is looked up at once, so the catalogue items have to be known to the
 * loader before the crops are loaded. Problems are gathered in the caller's list.
 */
#include "content/CropTemplateLoader.hpp"

#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "objects/CropScript.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/JsonFieldWriter.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

// Keys of an entry that are not CropScript's: the seed that sows the crop (a note for the content's
// own checks) and what only the designer's sheet keeps.
constexpr const char* kSeedItemKey = "seedItem";
// No CropScript key, yet not lost: TemplateFor skips it and DataAssetFor copies it into the sheet.
constexpr const char* kDaysGapKey = "daysGapBetweenPicks";
// Read twice: converted for the script by HarvestList, and consulted by DataAssetFor for its first
// item.
constexpr const char* kHarvestKey = "harvestedCropList";
// Crops stand among the other things of the world, sorted by their height on the screen.
constexpr const char* kSortingLayer = "Objects";

// Lets a default CropScript write its fields and collects the keys. A field added to
// CropScript::Fields is therefore accepted in the crop list without a change here.
std::set<std::string, std::less<>> CropFieldNames() {
    CropScript crop;
    JsonFieldWriter writer;
    crop.Fields(writer);
    std::set<std::string, std::less<>> names;
    for (auto it = writer.fields.begin(); it != writer.fields.end(); ++it) names.insert(it.key());
    return names;
}

// The value under `key`, or `fallback` when there is none.
json ValueOr(const json& object, const char* key, const json& fallback) {
    // Returns a copy, so a temporary may be passed as the fallback. A key that is present with a
    // null value gives null, not the fallback.
    auto it = object.find(key);
    return it != object.end() ? *it : fallback;
}

}  // namespace

// The field names are gathered once here and serve all entries. The loader is kept by reference
// and must outlive this object.
CropTemplateLoader::CropTemplateLoader(SceneLoader& loader)
    : loader_(loader), cropFields_(CropFieldNames()) {}

void CropTemplateLoader::LoadFile(const std::string& path, LMSItems* items,
                                  std::vector<std::string>& errors) {
    JsonDocument crops;
    std::string error;
    if (!TextFile::ReadJson(path, crops, error, "the crop list")) return errors.push_back(error);
    Load(crops, items, errors);
}

void CropTemplateLoader::Load(const JsonDocument& document, LMSItems* items,
                              std::vector<std::string>& errors) {
    const json& root = document.root();
    // The order of the tests matters: [] on a const object must not be used with a key that is
    // absent, so contains() comes first.
    if (!root.is_object() || !root.contains("crops") || !root["crops"].is_array())
        return errors.push_back(document.Where(root) + ": expected {\"crops\": [...]}");
    // Names seen in this call, for finding duplicates.
    std::set<std::string> names;
    for (size_t i = 0; i < root["crops"].size(); ++i) {
        const json& crop = root["crops"][i];
        // The number is the entry's position in the list, from 0, and counts skipped entries too.
        const std::string where = document.Where(crop) + ": crop " + std::to_string(i);
        if (!crop.is_object() || !crop.contains("cropName") || !crop["cropName"].is_string() ||
            crop["cropName"].get<std::string>().empty()) {
            errors.push_back(where + " has no \"cropName\"");
            continue;
        }
        const std::string name = crop["cropName"].get<std::string>();
        // insert() tells in `second` whether the name was new, so the test and the record are one
        // step.
        if (!names.insert(name).second) {
            errors.push_back(where + ": \"" + name + "\" is listed twice; the first one counts");
            continue;
        }
        // Faulty keys are reported inside, but an object always comes back, so a crop with one bad
        // key still gets its template.
        const json added =
            TemplateFor(document, crop, "crop " + std::to_string(i) + " (" + name + ")", errors);
        GameObject* object = loader_.AddObject(added, nullptr, true, document.Where(crop));
        // Without an item registry the template is still added to the loader; it is just not
        // listed.
        if (object && items) items->plantedCrops.push_back(Ref<GameObject>(object));
    }
}

// Needs an entry whose "cropName" is a string, which Load has made sure of. The entry's keys are
// sorted into three kinds: left out, converted, or copied unchanged into the script.
json CropTemplateLoader::TemplateFor(const JsonDocument& crops, const json& crop, const std::string& entry,
                                     std::vector<std::string>& errors) const {
    json script = {{"type", std::string(CropScript::kClassName)}};
    for (auto it = crop.begin(); it != crop.end(); ++it) {
        const std::string& key = it.key();
        if (key == kSeedItemKey || key == kDaysGapKey) continue;
        if (key == kHarvestKey) {
            script[key] = HarvestList(crops, *it, entry, errors);
        } else if (cropFields_.count(key)) {
            script[key] = *it;  // the scene loader reports a value of the wrong shape
        } else {
            errors.push_back(crops.Where(*it) + ": " + entry + ": \"" + key + "\" is no field of a crop");
        }
    }
    // The crop is first shown with its day-0 picture; without one the sprite is null.
    const json renderer = {{"type", "SpriteRenderer"},
                           {"sprite", ValueOr(crop, "day0Sprite", nullptr)},
                           {"sortingLayer", kSortingLayer}};
    const json components = json::array({renderer, json{{"type", "BoxCollider2D"}},
                                         json{{"type", "DepthSorter"}}, script, DataAssetFor(crop)});
    // The name carries the suffix: "Tomato" gives "TomatoCrop".
    return {{"name", crop["cropName"].get<std::string>() + kTemplateSuffix},
            {"tag", CropScript::kTag},
            {"components", components}};
}

json CropTemplateLoader::HarvestList(const JsonDocument& crops, const json& list, const std::string& entry,
                                     std::vector<std::string>& errors) const {
    // Starts as a list, so a wrong or empty input yields [] and not null.
    json harvest = json::array();
    if (!list.is_array()) {
        errors.push_back(crops.Where(list) + ": " + entry + ": \"" + kHarvestKey + "\" needs a list");
        return harvest;
    }
    for (const json& drop : list) {
        // A bad entry is left out while its neighbours stay. A good one such as {"itemName":
        // "Tomato"} becomes {"item": "#Tomato", "itemCount": 1}, the count being 1 when none is
        // given.
        if (!drop.is_object() || !drop.contains("itemName") || !drop["itemName"].is_string()) {
            errors.push_back(crops.Where(drop) + ": " + entry + ": a harvest needs an \"itemName\"");
            continue;
        }
        // An item the catalogue lacks is reported by the scene loader as a reference it cannot find.
        harvest.push_back({{"item", "#" + drop["itemName"].get<std::string>()},
                           {"itemCount", ValueOr(drop, "itemCount", 1)}});
    }
    return harvest;
}

json CropTemplateLoader::DataAssetFor(const json& crop) const {
    // Here the entry's keys are renamed to those of the sheet, for example "cropMaxDay" to
    // "daysToGrow", and a missing one gets a neutral default.
    json sheet = {{"type", "CropsDataAsset"},
                  {"cropName", crop["cropName"]},
                  {"daysToGrow", ValueOr(crop, "cropMaxDay", 0)},
                  {"weatherToGrow", ValueOr(crop, "growWeather", "")},
                  {"cropSown", ValueOr(crop, "day0Sprite", nullptr)},
                  {"cropGrowthDays", ValueOr(crop, "growthDays", json::array())},
                  {"cropGrowthSprites", ValueOr(crop, "growthStageSprites", json::array())},
                  {"cropPickableLastStage", ValueOr(crop, "lastDaySprite", nullptr)},
                  {"cropAfterPicked", ValueOr(crop, "pickedCropSprite", nullptr)},
                  {"cropDried", ValueOr(crop, "deadSprite", nullptr)},
                  {"isPickable", ValueOr(crop, "isPickable", false)},
                  {"daysGapBetweenPicks", ValueOr(crop, kDaysGapKey, 0)}};
    // The ordinary harvest's picture, from the catalogue item it names.
    const json harvest = ValueOr(crop, kHarvestKey, json::array());
    // Works on the raw list, so its shape is tested again. A wrong shape is passed over in silence
    // because HarvestList has already reported it. The first entry alone decides the picture.
    if (harvest.is_array() && !harvest.empty() && harvest[0].is_object() && harvest[0].contains("itemName") &&
        harvest[0]["itemName"].is_string()) {
        const GameObject* item = loader_.Resolve("#" + harvest[0]["itemName"].get<std::string>());
        const auto* record = item ? item->GetComponent<InventoryItemDescription>() : nullptr;
        // Set when the item, its description and its sprite are all found; otherwise the key is
        // absent from the sheet.
        if (record && record->itemSprite) sheet["harvestedCropSprite"] = record->itemSprite->name;
    }
    return sheet;
}

}  // namespace furrow
