/*
 * Turns JSON entries into scene objects and collects problems as messages instead of stopping at
 * the first. Every way in stores its document in documents_ and walks the entries through
 * AddStored and AddOne, which create an object, set its transform, attach its components and then
 * descend into its children. Component values are read on the spot, and each component is queued
 * in pending_ with pointers into the stored document. Finish, called after the last addition,
 * reads the queued components again for their references.
 */
#include "platform/SceneLoader.hpp"

#include <algorithm>

#include "platform/JsonFieldReader.hpp"
#include "platform/Scene.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

// Only references are kept, so the scene, the assets and the registry must outlive the loader.
SceneLoader::SceneLoader(Scene& scene, const Assets& assets, const ComponentRegistry& registry)
    : scene_(scene), assets_(assets), registry_(registry) {}

void SceneLoader::Error(const JsonDocument& document, const json& at, const std::string& subject,
                        const std::string& problem) {
    errors_.push_back(document.Where(at) + ": " + (subject.empty() ? "" : subject + ": ") + problem);
}

void SceneLoader::FieldErrors(const JsonDocument& document, const json& component, const std::string& subject,
                              const std::vector<JsonFieldReader::Problem>& problems) {
    // A problem tied to no particular value is reported at the line of the whole component.
    for (const JsonFieldReader::Problem& problem : problems)
        Error(document, problem.value ? *problem.value : component, subject, problem.text);
}

void SceneLoader::AddFile(const std::string& path) {
    JsonDocument document;
    std::string error;
    // A file that cannot be read or parsed leaves one message and adds no objects; files added
    // before or after it are unaffected.
    if (!TextFile::ReadJson(path, document, error)) return errors_.push_back(error);
    AddDocument(std::move(document));
}

void SceneLoader::AddText(std::string_view text, const std::string& source) {
    JsonDocument document;
    std::string error;
    if (!document.Parse(text, source, error)) return errors_.push_back(error);
    AddDocument(std::move(document));
}

void SceneLoader::Add(const json& document, const std::string& source) {
    AddDocument(JsonDocument(document, source));
}

void SceneLoader::AddDocument(JsonDocument document) {
    documents_.push_back(std::move(document));
    // Appending to a deque does not move its elements, so this reference and the pointers in
    // pending_ stay good as more documents arrive.
    const JsonDocument& stored = documents_.back();
    const json& doc = stored.root();
    if (!doc.is_object())
        return Error(stored, doc, "", "expected an object with \"objects\" and \"templates\"");
    // Templates are made first whatever order the document lists them in. References do not depend
    // on this, as they wait for Finish.
    for (const char* key : {"templates", "objects"}) {
        if (!doc.contains(key)) continue;
        if (!doc[key].is_array()) {
            Error(stored, doc[key], "", std::string("\"") + key + "\" must be a list");
            continue;
        }
        for (const json& object : doc[key])
            AddStored(object, nullptr, std::string(key) == "templates", stored);
    }
}

GameObject* SceneLoader::AddObject(json object, GameObject* parent, bool asTemplate,
                                   const std::string& source) {
    documents_.emplace_back(std::move(object), source);
    const JsonDocument& stored = documents_.back();
    return AddStored(stored.root(), parent, asTemplate, stored);
}

GameObject* SceneLoader::AddStored(const json& o, GameObject* parent, bool asTemplate,
                                   const JsonDocument& document) {
    // An entry without a usable name is skipped together with its children; its siblings are still
    // added.
    if (!o.is_object() || !o.contains("name") || !o["name"].is_string()) {
        Error(document, o, "", "every object needs a \"name\"");
        return nullptr;
    }
    const std::string name = o["name"].get<std::string>();
    // No value means either that "copies" is absent or that CopiesOf refused it, and both make one
    // object under the plain name. A count of 0 is a value: it makes nothing and returns null
    // without a message.
    const std::optional<int> copies = o.contains("copies") ? CopiesOf(o, document) : std::nullopt;
    if (!copies) return AddOne(o, name, parent, asTemplate, document);
    GameObject* first = nullptr;
    // "Slot" with 3 copies gives Slot0, Slot1 and Slot2, each with its own children, and the
    // caller gets Slot0.
    for (int i = 0; i < *copies; ++i) {
        GameObject* added = AddOne(o, name + std::to_string(i), parent, asTemplate, document);
        if (!first) first = added;
    }
    return first;
}

std::optional<int> SceneLoader::CopiesOf(const json& o, const JsonDocument& document) {
    const json& copies = o["copies"];
    const std::string label = o["name"].get<std::string>();
    // The type is tested first because get throws on a value that is not a number. The range is
    // tested in 64 bits, before the value is narrowed to int below.
    if (!copies.is_number_integer() || copies.get<int64_t>() < 0 || copies.get<int64_t>() > kMaxCopies) {
        Error(document, copies, label,
              "\"copies\" must be a whole number from 0 to " + std::to_string(kMaxCopies) + "; made one");
        return std::nullopt;
    }
    const int wanted = copies.get<int>();
    // With 9990 already counted, an entry of 11 adds 10 and just fits, while one of 12 would reach
    // 10001 and is refused. Nested entries count once per copy of their parent: 10 panels of 5
    // slots add 9 + 10 * 4 = 49.
    if (copiesMade_ + wanted - 1 > kMaxCopiesInAll) {
        Error(document, copies, label,
              "more than " + std::to_string(kMaxCopiesInAll) + " copies in one load; made one");
        return std::nullopt;
    }
    // An entry of 0 copies must not lower the count, hence the floor at 0.
    copiesMade_ += std::max(wanted - 1, 0);
    return wanted;
}

GameObject* SceneLoader::AddOne(const json& o, std::string name, GameObject* parent, bool asTemplate,
                                const JsonDocument& document) {
    GameObject& object = asTemplate ? scene_.CreateTemplate(std::move(name), parent)
                                    : scene_.CreateObject(std::move(name), parent);
    // The path is taken once the object is under its parent, so messages show its full place; "#"
    // marks templates as references do.
    std::string label = asTemplate ? "#" : "";
    label += object.Path();
    if (o.contains("tag") && o["tag"].is_string())
        object.tag = o["tag"].get<std::string>();
    else if (o.contains("tag"))
        Error(document, o["tag"], label, "\"tag\" must be a string");
    // Set before any component is attached, because in an awake scene OnComponentAdded runs
    // creation steps only on an active object.
    if (o.contains("active") && o["active"].is_boolean()) object.SetActive(o["active"].get<bool>());
    ReadTransform(o, object, label, document);
    AddComponents(o, object, label, document);
    if (o.contains("children") && o["children"].is_array())
        for (const json& child : o["children"]) AddStored(child, &object, asTemplate, document);
    return &object;
}

void SceneLoader::ReadTransform(const json& o, GameObject& object, const std::string& label,
                                const JsonDocument& document) {
    // Starting from the object's present values means a key the entry leaves out changes nothing.
    Vector3 position = object.LocalPosition(), scale = object.LocalScale();
    float rotation = object.LocalRotation();
    if (o.contains("position") && !JsonFieldReader::Read(o["position"], position))
        Error(document, o["position"], label, "\"position\" must be [x, y] or [x, y, z]");
    if (o.contains("scale") && !JsonFieldReader::Read(o["scale"], scale))
        Error(document, o["scale"], label, "\"scale\" must be [x, y] or [x, y, z]");
    if (o.contains("rotation") && !JsonFieldReader::Read(o["rotation"], rotation))
        Error(document, o["rotation"], label, "\"rotation\" must be a number of degrees");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.SetLocalRotation(rotation);
}

void SceneLoader::AddComponents(const json& o, GameObject& object, const std::string& label,
                                const JsonDocument& document) {
    // An lvalue to fall back on lets `components` refer to the stored JSON without copying it;
    // pending_ keeps addresses of its elements, which would dangle if they came from a local copy.
    static const json kNone = json::array();
    const json& components = o.contains("components") && o["components"].is_array() ? o["components"] : kNone;
    for (const json& c : components) {
        const std::string type =
            c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : "";
        std::unique_ptr<Component> component = registry_.Make(type);
        // An unknown type costs only this component; the object and its other components are still
        // made.
        if (!component) {
            Error(document, c, label, "unknown component \"" + type + "\"");
            continue;
        }
        Component& added = *component;
        object.Attach(std::move(component));
        JsonFieldReader reader(c, JsonFieldReader::Pass::Values, assets_);
        added.Fields(reader);
        // Done in this pass only, so the second reading in Finish does not report the same key
        // twice.
        reader.CheckUnknownKeys();
        const std::string subject = label + " " + type;
        FieldErrors(document, c, subject, reader.errors);
        // The component is kept by bare pointer, so its object must still exist when Finish runs.
        pending_.push_back({&added, &c, &document, subject});
    }
}

GameObject* SceneLoader::Resolve(const std::string& path) const {
    return scene_.FindReferenced(path);
}

bool SceneLoader::Finish() {
    // Every queued component's object exists by now, so an entry may refer to one added later or
    // from another document.
    for (const PendingFields& p : pending_) {
        JsonFieldReader reader(*p.fields, JsonFieldReader::Pass::References, assets_,
                               [this](const std::string& path) { return Resolve(path); });
        p.component->Fields(reader);
        FieldErrors(*p.document, *p.fields, p.subject, reader.errors);
    }
    // Emptying the queue lets more objects be added and Finish called again for those alone.
    // Messages are not cleared, so one earlier error keeps the result false.
    pending_.clear();
    return errors_.empty();
}

}  // namespace furrow
