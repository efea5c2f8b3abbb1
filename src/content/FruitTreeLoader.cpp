#include "content/FruitTreeLoader.hpp"

#include <map>

#include "objects/FruitTreesScript.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/JsonFieldReader.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr const char* kListKey = "fruitTrees";
constexpr const char* kNameKey = "fruitTreeName";
constexpr const char* kFruitKey = "fruitDrop";

// The entries by kind; the first of a name counts.
std::map<std::string, const json*> EntriesByKind(const JsonDocument& document,
                                                 std::vector<std::string>& errors) {
    std::map<std::string, const json*> entries;
    const json& list = document.root()[kListKey];
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string where = document.Where(entry) + ": fruit tree " + std::to_string(i);
        if (!entry.is_object() || !entry.contains(kNameKey) || !entry[kNameKey].is_string()) {
            errors.push_back(where + " has no \"" + kNameKey + "\"");
            continue;
        }
        const std::string kind = entry[kNameKey].get<std::string>();
        if (!entries.emplace(kind, &entry).second)
            errors.push_back(where + ": \"" + kind + "\" is listed twice; the first one counts");
    }
    return entries;
}

void Report(const JsonDocument& document, const json& entry, const std::string& subject,
            const std::vector<JsonFieldReader::Problem>& problems, std::vector<std::string>& errors) {
    for (const JsonFieldReader::Problem& p : problems)
        errors.push_back(document.Where(p.value ? *p.value : entry) + ": " + subject + ": " + p.text);
}

void Apply(FruitTreesScript& tree, const SceneLoader& loader, const JsonDocument& document, const json& entry,
           std::vector<std::string>& errors) {
    const std::string subject = "fruit tree \"" + tree.gameObject().name + "\"";
    json values = entry;
    values.erase(kFruitKey);
    const Assets& assets = tree.GetEngine().assets();
    JsonFieldReader reader(values, JsonFieldReader::Pass::Values, assets);
    tree.Fields(reader);
    reader.CheckUnknownKeys();
    Report(document, entry, subject, reader.errors, errors);
    if (tree.maxYieldPerHarvest < 1 || tree.maxYieldPerHarvest > FruitTreeLoader::kMostFruit) {
        errors.push_back(document.Where(entry) + ": " + subject + ": \"maxYieldPerHarvest\" must be 1 to " +
                         std::to_string(FruitTreeLoader::kMostFruit) + "; it gives 1");
        tree.maxYieldPerHarvest = 1;
    }
    const auto fruit = entry.find(kFruitKey);
    if (fruit == entry.end() || !fruit->is_string())
        return errors.push_back(document.Where(entry) + ": " + subject + ": \"" + kFruitKey +
                                "\" must name an item; the tree drops nothing");
    const json reference = {{kFruitKey, "#" + fruit->get<std::string>()}};
    JsonFieldReader references(reference, JsonFieldReader::Pass::References, assets,
                               [&loader](const std::string& path) { return loader.Resolve(path); });
    tree.Fields(references);
    Report(document, *fruit, subject, references.errors, errors);
}

}  // namespace

void FruitTreeLoader::LoadFile(Scene& scene, const SceneLoader& loader, const std::string& path,
                               std::vector<std::string>& errors) {
    JsonDocument list;
    std::string error;
    if (!TextFile::ReadJson(path, list, error, "the fruit-tree list")) return errors.push_back(error);
    Load(scene, loader, list, errors);
}

void FruitTreeLoader::Load(Scene& scene, const SceneLoader& loader, const JsonDocument& document,
                           std::vector<std::string>& errors) {
    const json& root = document.root();
    if (!root.is_object() || !root.contains(kListKey) || !root[kListKey].is_array())
        return errors.push_back(document.Where(root) + ": expected {\"" + kListKey + "\": [...]}");
    const std::map<std::string, const json*> entries = EntriesByKind(document, errors);
    for (Component* component : scene.ComponentsOfKind<FruitTreesScript>()) {
        auto& tree = static_cast<FruitTreesScript&>(*component);
        const auto entry = entries.find(tree.fruitTreeName);
        if (entry == entries.end()) {
            errors.push_back(document.Where(root) + ": no fruit tree \"" + tree.fruitTreeName + "\" for \"" +
                             tree.gameObject().name + "\"; it never blossoms");
            continue;
        }
        Apply(tree, loader, document, *entry->second, errors);
    }
}

}  // namespace furrow
