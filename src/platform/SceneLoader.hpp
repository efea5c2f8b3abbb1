#pragma once
// Builds scene objects from JSON content in two passes: every object and its values first, then the
// references between them (by path; "#Name/Child" for templates), so any object may refer to any other.
//
//   {"objects":   [{"name", "tag", "active", "position", "rotation", "scale",
//                   "components": [{"type": "ClassName", "field": value, ...}], "children": [...]}],
//    "templates": [ ...the same... ]}
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.hpp"

namespace furrow {

class Scene;
class GameObject;
class Assets;

class SceneLoader {
public:
    SceneLoader(Scene& scene, const Assets& assets, const ComponentRegistry& registry);

    // Adds the objects of one document; `source` names it in messages.
    void Add(const nlohmann::json& document, const std::string& source);
    // Reads and adds a file; a file that does not parse is reported with its line.
    void AddFile(const std::string& path);
    // Resolves every reference. False when anything went wrong; see errors().
    bool Finish();

    // Adds one object (and its children) under `parent`; references wait for Finish().
    GameObject* AddObject(nlohmann::json object, GameObject* parent, bool asTemplate,
                          const std::string& source);
    // Finds "Path/To/Object" in the scene or "#Template/Child" among the templates.
    GameObject* Resolve(const std::string& path) const;

    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string where;
    };
    void Error(const std::string& where, const std::string& problem);
    GameObject* AddStored(const nlohmann::json& object, GameObject* parent, bool asTemplate,
                          const std::string& source);

    Scene& scene_;
    const Assets& assets_;
    const ComponentRegistry& registry_;
    std::deque<nlohmann::json> documents_;  // kept alive, unmoved, for the reference pass
    std::vector<PendingFields> pending_;
    std::vector<std::string> errors_;
};

}  // namespace furrow
