#include "platform/SceneLoader.hpp"

#include "platform/JsonFieldReader.hpp"
#include "platform/Scene.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

SceneLoader::SceneLoader(Scene& scene, const Assets& assets, const ComponentRegistry& registry)
    : scene_(scene), assets_(assets), registry_(registry) {}

void SceneLoader::Error(const std::string& where, const std::string& problem) {
    errors_.push_back(where + ": " + problem);
}

void SceneLoader::AddFile(const std::string& path) {
    json document;
    std::string error;
    if (!TextFile::ReadJson(path, document, error)) return errors_.push_back(error);
    Add(document, path);
}

void SceneLoader::Add(const json& document, const std::string& source) {
    documents_.push_back(document);
    const json& doc = documents_.back();
    if (!doc.is_object()) return Error(source, "expected an object with \"objects\" and \"templates\"");
    for (const char* key : {"templates", "objects"}) {
        if (!doc.contains(key)) continue;
        if (!doc[key].is_array()) {
            Error(source, std::string("\"") + key + "\" must be a list");
            continue;
        }
        for (const json& object : doc[key])
            AddStored(object, nullptr, std::string(key) == "templates", source);
    }
}

GameObject* SceneLoader::AddObject(json object, GameObject* parent, bool asTemplate,
                                   const std::string& source) {
    documents_.push_back(std::move(object));
    return AddStored(documents_.back(), parent, asTemplate, source);
}

GameObject* SceneLoader::AddStored(const json& o, GameObject* parent, bool asTemplate,
                                   const std::string& source) {
    if (!o.is_object() || !o.contains("name") || !o["name"].is_string()) {
        Error(source, "every object needs a \"name\"");
        return nullptr;
    }
    const std::string name = o["name"].get<std::string>();
    GameObject& object = asTemplate ? scene_.CreateTemplate(name, parent) : scene_.CreateObject(name, parent);
    const std::string where = source + ": " + (asTemplate ? "#" : "") + object.Path();
    if (o.contains("tag") && o["tag"].is_string())
        object.tag = o["tag"].get<std::string>();
    else if (o.contains("tag"))
        Error(where, "\"tag\" must be a string");
    if (o.contains("active") && o["active"].is_boolean()) object.SetActive(o["active"].get<bool>());
    Vector3 position = object.LocalPosition(), scale = object.LocalScale();
    float rotation = object.LocalRotation();
    if (o.contains("position") && !JsonFieldReader::Read(o["position"], position))
        Error(where, "\"position\" must be [x, y] or [x, y, z]");
    if (o.contains("scale") && !JsonFieldReader::Read(o["scale"], scale))
        Error(where, "\"scale\" must be [x, y] or [x, y, z]");
    if (o.contains("rotation") && !JsonFieldReader::Read(o["rotation"], rotation))
        Error(where, "\"rotation\" must be a number of degrees");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.SetLocalRotation(rotation);

    static const json kNone = json::array();
    const json& components = o.contains("components") && o["components"].is_array() ? o["components"] : kNone;
    for (const json& c : components) {
        const std::string type =
            c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : "";
        std::unique_ptr<Component> component = registry_.Make(type);
        if (!component) {
            Error(where, "unknown component \"" + type + "\"");
            continue;
        }
        Component& added = *component;
        object.Attach(std::move(component));
        JsonFieldReader reader(c, JsonFieldReader::Pass::Values, assets_);
        added.Fields(reader);
        reader.CheckUnknownKeys();
        for (const std::string& e : reader.errors) Error(where + " " + type, e);
        pending_.push_back({&added, &c, where + " " + type});
    }
    if (o.contains("children") && o["children"].is_array())
        for (const json& child : o["children"]) AddStored(child, &object, asTemplate, source);
    return &object;
}

GameObject* SceneLoader::Resolve(const std::string& path) const {
    if (!path.empty() && path[0] == '#') {
        const std::string rest = path.substr(1);
        const size_t slash = rest.find('/');
        GameObject* root = scene_.FindTemplate(rest.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->Find(rest.substr(slash + 1));
    }
    return scene_.Find(path);
}

bool SceneLoader::Finish() {
    for (const PendingFields& p : pending_) {
        JsonFieldReader reader(*p.fields, JsonFieldReader::Pass::References, assets_,
                               [this](const std::string& path) { return Resolve(path); });
        p.component->Fields(reader);
        for (const std::string& e : reader.errors) Error(p.where, e);
    }
    pending_.clear();
    return errors_.empty();
}

}  // namespace furrow
