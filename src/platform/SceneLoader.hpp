#pragma once
// Builds scene objects from JSON content in two passes: every object and its values first, then the
// references between them (by path; "#Name/Child" for templates), so any object may refer to any other.
//
//   {"objects":   [{"name", "tag", "active", "position", "rotation", "scale",
//                   "components": [{"type": "ClassName", "field": value, ...}], "children": [...],
//                   "copies": N}],
//    "templates": [ ...the same... ]}
//
// "copies": N makes N objects of one entry, named after it with their number from 0 ("Slot0",
// "Slot1"...), in the entry's place among its siblings: the forty slots of an inventory panel are
// one entry. References inside such an entry name the first copy's path like any other.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/JsonFieldReader.hpp"

namespace furrow {

class Scene;
class GameObject;
class Assets;

class SceneLoader {
public:
    // The most objects one entry may stand for, and all entries of a loader together beyond their
    // first: enough for any panel, and a damaged file cannot fill the memory.
    static constexpr int kMaxCopies = 1000;
    static constexpr int kMaxCopiesInAll = 10000;

    SceneLoader(Scene& scene, const Assets& assets, const ComponentRegistry& registry);

    // Adds the objects of values made in code; `source` names them in messages.
    void Add(const nlohmann::json& document, const std::string& source);
    // Adds the objects of a parsed document; messages give the line of the value concerned.
    void AddDocument(JsonDocument document);
    // Parses and adds scene text named `source`; text that does not parse is reported with its line.
    void AddText(std::string_view text, const std::string& source);
    // Reads and adds a file, as AddText.
    void AddFile(const std::string& path);
    // Resolves every reference. False when anything went wrong; see errors().
    bool Finish();

    // Adds one object (and its children) under `parent`; references wait for Finish(). `source`
    // leads its messages, so it may carry a line ("items.json:12").
    GameObject* AddObject(nlohmann::json object, GameObject* parent, bool asTemplate,
                          const std::string& source);
    // Finds "Path/To/Object" in the scene or "#Template/Child" among the templates.
    GameObject* Resolve(const std::string& path) const;

    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        const JsonDocument* document;
        std::string subject;  // "Path/Of/Object ClassName"
    };
    // "WHERE: SUBJECT: PROBLEM", WHERE being the file and the line of `at`.
    void Error(const JsonDocument& document, const nlohmann::json& at, const std::string& subject,
               const std::string& problem);
    // Reports the field reader's problems, each at the line of the value it is about.
    void FieldErrors(const JsonDocument& document, const nlohmann::json& component,
                     const std::string& subject, const std::vector<JsonFieldReader::Problem>& problems);
    GameObject* AddStored(const nlohmann::json& object, GameObject* parent, bool asTemplate,
                          const JsonDocument& document);
    // How many objects the entry with "copies" stands for; none (with a message) when that is not a
    // whole number from 0 to kMaxCopies or the loader has made its share already, and the entry is
    // then one object under its own name.
    std::optional<int> CopiesOf(const nlohmann::json& object, const JsonDocument& document);
    GameObject* AddOne(const nlohmann::json& object, std::string name, GameObject* parent, bool asTemplate,
                       const JsonDocument& document);
    void ReadTransform(const nlohmann::json& object, GameObject& added, const std::string& label,
                       const JsonDocument& document);
    void AddComponents(const nlohmann::json& object, GameObject& added, const std::string& label,
                       const JsonDocument& document);

    Scene& scene_;
    const Assets& assets_;
    const ComponentRegistry& registry_;
    std::deque<JsonDocument> documents_;  // kept alive, unmoved, for the reference pass and its lines
    std::vector<PendingFields> pending_;
    std::vector<std::string> errors_;
    int copiesMade_ = 0;  // objects made by "copies" beyond each entry's first
};

}  // namespace furrow
