/*
 * Turns a parsed tutorial document into entries on components already in the scene. The path entry
 * point parses the file and passes it to the document one, which appends narration first and gifts
 * second. Each entry is checked in full before anything is appended, so a rejected one adds only a
 * message to the shared error list. Days, texts, items and hints go into parallel lists, where one
 * index describes one entry. Nothing is cleared first, so a second load into the same scene adds
 * to the first.
 */
#include "content/TutorialLoader.hpp"

#include "items/InventoryItemDescription.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TextFile.hpp"
#include "presentation/NarrationScript.hpp"
#include "presentation/TutorialScript.hpp"

namespace furrow {

using nlohmann::json;

namespace {

bool IsText(const json& entry, const char* key) {
    // The order matters: indexing a const json object with an absent key is undefined, so contains
    // comes before the lookup, and the type test before get. An empty string counts as missing.
    return entry.is_object() && entry.contains(key) && entry[key].is_string() &&
           !entry[key].get<std::string>().empty();
}
bool IsDay(const json& entry) {
    // The test is on the JSON type, so 2 passes while 2.0 and "2" do not.
    return entry.is_object() && entry.contains("day") && entry["day"].is_number_integer();
}
// The entry's list, or an empty one; a list of another shape is reported.
const json& List(const JsonDocument& document, const char* key, std::vector<std::string>& errors) {
    // Static because the function returns a reference, which must outlive the call.
    static const json kNone = json::array();
    const json& root = document.root();
    if (!root.contains(key)) return kNone;
    if (!root[key].is_array()) {
        errors.push_back(document.Where(root[key]) + ": \"" + key + "\" needs a list");
        return kNone;
    }
    return root[key];
}

void LoadNarration(Scene& scene, const JsonDocument& document, std::vector<std::string>& errors) {
    GameObject* manager = scene.FindWithTag("LevelManager");
    auto* narration = manager ? manager->GetComponent<NarrationScript>() : nullptr;
    // Read before the narrator check, so a list of the wrong shape is reported even when there is
    // no narrator. A missing or empty list needs no narrator.
    const json& list = List(document, "narration", errors);
    if (!narration) {
        if (!list.empty())
            errors.push_back(document.Where(list) + ": the level manager has no NarrationScript");
        return;
    }
    for (const json& entry : list) {
        if (!IsDay(entry) || !IsText(entry, "text")) {
            errors.push_back(document.Where(entry) + ": a narration needs a whole \"day\" and its \"text\"");
            continue;
        }
        // Both lists grow together, so daysForNarration[i] stays the day of narrationDetails[i].
        narration->daysForNarration.push_back(entry["day"].get<int>());
        narration->narrationDetails.push_back(entry["text"].get<std::string>());
    }
}

// Templates are skipped so a gift lands on a placed spot. If several spots share the name, the
// first one listed wins.
TutorialScript* SpotNamed(const Scene& scene, const std::string& name) {
    for (Component* component : scene.ComponentsOfKind<TutorialScript>())
        if (component->gameObject().name == name && !component->gameObject().isTemplate())
            return static_cast<TutorialScript*>(component);
    return nullptr;
}

// The hint of one gift under its spot, showing the gift's own picture; hidden until its day.
GameObject* MakeHint(Scene& scene, GameObject& spot, const GameObject& gift) {
    const GameObject* hintTemplate = scene.FindTemplate(TutorialLoader::kHintTemplate);
    if (!hintTemplate) return nullptr;
    GameObject& hint = scene.Instantiate(*hintTemplate, spot.Position(), &spot);
    hint.SetActive(false);
    const auto* item = gift.GetComponent<InventoryItemDescription>();
    // Without a renderer or an item description the hint is still returned, with its picture left
    // as it was.
    if (auto* picture = hint.GetComponent<SpriteRenderer>(); picture && item)
        picture->sprite = item->itemSprite;
    return &hint;
}

void LoadGift(Scene& scene, const SceneLoader& loader, const JsonDocument& document, const json& entry,
              std::vector<std::string>& errors) {
    const std::string where = document.Where(entry);
    if (!IsDay(entry) || !IsText(entry, "spot") || !IsText(entry, "item"))
        return errors.push_back(where + ": a gift needs a whole \"day\", its \"spot\" and its \"item\"");
    TutorialScript* spot = SpotNamed(scene, entry["spot"].get<std::string>());
    if (!spot)
        return errors.push_back(where + ": the map has no tutorial spot \"" +
                                entry["spot"].get<std::string>() + "\"");
    // The catalogue is asked with a leading "#": the item "TomatoSeeds" is resolved as
    // "#TomatoSeeds".
    GameObject* gift = loader.Resolve("#" + entry["item"].get<std::string>());
    if (!gift || !gift->GetComponent<InventoryItemDescription>())
        return errors.push_back(where + ": no item \"" + entry["item"].get<std::string>() +
                                "\" in the catalogue");
    // All checks are done by now, so the three lists grow by one each. With no hint template a
    // null hint still takes its slot, which keeps later indices aligned.
    spot->daysForTut.push_back(entry["day"].get<int>());
    spot->inventoryObjects.emplace_back(gift);
    spot->tutorialObjects.emplace_back(MakeHint(scene, spot->gameObject(), *gift));
}

}  // namespace

void TutorialLoader::LoadFile(Scene& scene, const SceneLoader& loader, const std::string& path,
                              std::vector<std::string>& errors) {
    JsonDocument document;
    std::string error;
    if (!TextFile::ReadJson(path, document, error, "the tutorial")) return errors.push_back(error);
    Load(scene, loader, document, errors);
}

void TutorialLoader::Load(Scene& scene, const SceneLoader& loader, const JsonDocument& document,
                          std::vector<std::string>& errors) {
    // List looks keys up by name, so the root has to be an object before either section is read.
    if (!document.root().is_object())
        return errors.push_back(document.Where(document.root()) +
                                ": expected {\"narration\": [...], \"gifts\": [...]}");
    LoadNarration(scene, document, errors);
    for (const json& entry : List(document, "gifts", errors))
        LoadGift(scene, loader, document, entry, errors);
}

}  // namespace furrow
