/*
 * Fills in the scene's fruit trees from a parsed list of kinds. LoadFile parses the file and hands
 * the result to Load, which indexes the entries by kind and then walks the trees found in the
 * scene, giving each one with a matching entry to Apply. Apply runs the tree's own Fields twice,
 * first for plain values and then for the fruit, which refers to another object. Problems go to
 * the caller's error list, and one tree's problem does not stop the next tree.
 */
#include "content/FruitTreeLoader.hpp"

#include <map>

#include "content/KindedEntries.hpp"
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

void Apply(FruitTreesScript& tree, const SceneLoader& loader, const JsonDocument& document, const json& entry,
           std::vector<std::string>& errors) {
    const std::string subject = "fruit tree \"" + tree.gameObject().name + "\"";
    json values = entry;
    // The fruit is left to the second pass below, so the values pass works on a copy of the entry
    // without it.
    values.erase(kFruitKey);
    const Assets& assets = tree.GetEngine().assets();
    JsonFieldReader reader(values, JsonFieldReader::Pass::Values, assets);
    tree.Fields(reader);
    reader.CheckUnknownKeys();
    KindedEntries::Report(document, entry, subject, reader.errors, errors);
    // Both ends are allowed. A yield outside the range is not moved to the nearest end: 0 and 100
    // both become 1.
    if (tree.maxYieldPerHarvest < 1 || tree.maxYieldPerHarvest > FruitTreeLoader::kMostFruit) {
        errors.push_back(document.Where(entry) + ": " + subject + ": \"maxYieldPerHarvest\" must be 1 to " +
                         std::to_string(FruitTreeLoader::kMostFruit) + "; it gives 1");
        tree.maxYieldPerHarvest = 1;
    }
    // Leaving here keeps everything the values pass has already set on the tree.
    const auto fruit = entry.find(kFruitKey);
    if (fruit == entry.end() || !fruit->is_string())
        return errors.push_back(document.Where(entry) + ": " + subject + ": \"" + kFruitKey +
                                "\" must name an item; the tree drops nothing");
    // The list gives a bare item name, while the reader gets a reference: "Apple" becomes
    // {"fruitDrop": "#Apple"}, which is looked up through the scene loader.
    const json reference = {{kFruitKey, "#" + fruit->get<std::string>()}};
    JsonFieldReader references(reference, JsonFieldReader::Pass::References, assets,
                               [&loader](const std::string& path) { return loader.Resolve(path); });
    tree.Fields(references);
    KindedEntries::Report(document, *fruit, subject, references.errors, errors);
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
    // The order of the tests matters: indexing a const JSON object is only defined for a key that
    // exists.
    if (!root.is_object() || !root.contains(kListKey) || !root[kListKey].is_array())
        return errors.push_back(document.Where(root) + ": expected {\"" + kListKey + "\": [...]}");
    // The map holds pointers into the document, so the document has to outlive it.
    const std::map<std::string, const json*> entries =
        KindedEntries::ByKind(document, kListKey, kNameKey, "fruit tree", errors);
    for (Component* component : scene.ComponentsOfKind<FruitTreesScript>()) {
        auto& tree = static_cast<FruitTreesScript&>(*component);
        // Trees of the same kind share one entry, and each tree without an entry gets its own
        // message.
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
