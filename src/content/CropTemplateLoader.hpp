#pragma once
// Turns the crop list (assets/data/crops.json) into crop templates: one stored object per crop kind,
// named after the crop with "Crop" added ("TomatoCrop", which a seed's `cropTemplate` names), tagged
// "CropObject", with its picture, a cell-sized collider for the point queries that find it, its depth
// sorting, its CropScript and the designer's sheet (CropsDataAsset), each listed in the item
// registry's planted crops. An entry's keys are CropScript fields, "seedItem" (the seed that sows it)
// and "daysGapBetweenPicks"; its harvest list names catalogue items:
// [{"itemName": "Tomato", "itemCount": 1}, ...]. Anything else is reported, never dropped.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace furrow {

class JsonDocument;
class LMSItems;
class SceneLoader;

class CropTemplateLoader {
public:
    static constexpr const char* kTemplateSuffix = "Crop";

    explicit CropTemplateLoader(SceneLoader& loader);

    // Reads the crop list; a file that cannot be read or parsed is reported in `errors`.
    void LoadFile(const std::string& path, LMSItems* items, std::vector<std::string>& errors);
    // Adds a template per entry of {"crops": [...]} and lists it in `items` (may be null). Entries
    // without a name or with a name already taken are reported and skipped; a key of no use is
    // reported and the rest still loads. Messages start with the file and the line concerned.
    void Load(const JsonDocument& crops, LMSItems* items, std::vector<std::string>& errors);

private:
    nlohmann::json TemplateFor(const JsonDocument& crops, const nlohmann::json& crop,
                               const std::string& entry, std::vector<std::string>& errors) const;
    // The harvest list as CropScript holds it: each entry an item template and a count.
    nlohmann::json HarvestList(const JsonDocument& crops, const nlohmann::json& list,
                               const std::string& entry, std::vector<std::string>& errors) const;
    // The designer's sheet, from the same entry.
    nlohmann::json DataAssetFor(const nlohmann::json& crop) const;

    SceneLoader& loader_;
    std::set<std::string, std::less<>> cropFields_;
};

}  // namespace furrow
