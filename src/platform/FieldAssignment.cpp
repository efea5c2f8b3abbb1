#include "platform/FieldAssignment.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/Collider2D.hpp"
#include "platform/GameObject.hpp"
#include "platform/JsonFieldReader.hpp"
#include "platform/Scene.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr const char* kShape = "PATH:Component.field=VALUE";

// "Class" is the object's first component of that class, "Class#N" its N-th, as dumps name them.
Component* FindComponent(const GameObject& object, const std::string& name) {
    const size_t hash = name.find('#');
    const std::string_view className = std::string_view(name).substr(0, hash);
    int wanted = 1;
    if (hash != std::string::npos) {
        const char* end = name.data() + name.size();
        auto [ptr, ec] = std::from_chars(name.data() + hash + 1, end, wanted);
        if (ec != std::errc() || ptr != end || wanted < 1) return nullptr;
    }
    for (const auto& c : object.components())
        if (c->ClassName() == className && --wanted == 0) return c.get();
    return nullptr;
}

// Letters, digits and '_' (and `also`), at least one: class and field names, never ':', '.' or spaces.
bool IsName(std::string_view s, std::string_view also = {}) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [also](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
               also.find(c) != std::string_view::npos;
    });
}

}  // namespace

bool FieldAssignment::Parse(const std::string& text, FieldAssignment& out, std::string& error) {
    out = {};
    out.text_ = text;
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return error = std::string("expected ") + kShape, false;
    out.path_ = text.substr(0, colon);
    if (out.path_.empty()) return error = "the object path before ':' is empty", false;
    const size_t equals = text.find('=', colon);
    if (equals == std::string::npos) return error = "expected \"=VALUE\" after the field", false;
    if (!out.ParseTarget(text.substr(colon + 1, equals - colon - 1), error)) return false;
    out.value_ = text.substr(equals + 1);
    if (!json::accept(out.value_))
        return error = "the value " + out.value_ + " is not JSON (a string needs double quotes)", false;
    return true;
}

bool FieldAssignment::ParseTarget(const std::string& target, std::string& error) {
    if (target == "position" || target == "active") {
        field_ = target;
        return true;
    }
    const size_t dot = target.find('.');
    if (dot == std::string::npos || !IsName(target.substr(0, dot), "#") || !IsName(target.substr(dot + 1)))
        return error = "expected Component.field, position or active after the path's ':', not \"" + target +
                       "\"",
               false;
    component_ = target.substr(0, dot);
    field_ = target.substr(dot + 1);
    return true;
}

bool FieldAssignment::Apply(Scene& scene, const Assets& assets, std::string& error) const {
    GameObject* object = scene.Find(path_);
    if (!object) return error = "no object at \"" + path_ + "\"", false;
    const json value = json::parse(value_, nullptr, false);
    if (value.is_discarded()) return error = "the value " + value_ + " is not JSON", false;
    if (!component_.empty()) return ApplyToComponent(*object, value, scene, assets, error);
    if (field_ == "active") {
        if (!value.is_boolean()) return error = "active: expected true or false", false;
        object->SetActive(value.get<bool>());
        return true;
    }
    Vector3 position;
    if (!JsonFieldReader::Read(value, position))
        return error = "position: expected [x, y] or [x, y, z]", false;
    object->SetPosition(position);
    return true;
}

bool FieldAssignment::ApplyToComponent(GameObject& object, const json& value, const Scene& scene,
                                       const Assets& assets, std::string& error) const {
    Component* component = FindComponent(object, component_);
    if (!component) return error = "\"" + path_ + "\" has no component " + component_, false;
    const std::string where = component_ + ": ";
    // Content names a component's class under "type", so the reader never counts it as a field.
    if (field_ == "type") return error = where + "unknown field \"type\"", false;
    json fields = json::object();
    fields[field_] = value;
    // A value read part way (a list refilled up to its bad entry) must not reach the game: it is tried
    // on a copy first.
    if (!Read(fields, *component->Clone(), scene, assets, error)) return error = where + error, false;
    Read(fields, *component, scene, assets, error);
    // The scene files colliders by their shape, so a size, radius or points set here is read again.
    if (auto* collider = dynamic_cast<Collider2D*>(component)) collider->ShapeChanged();
    return true;
}

bool FieldAssignment::Read(const json& fields, Component& component, const Scene& scene, const Assets& assets,
                           std::string& error) {
    // Values and references are read in passes of their own, as when content loads.
    JsonFieldReader values(fields, JsonFieldReader::Pass::Values, assets);
    component.Fields(values);
    JsonFieldReader references(fields, JsonFieldReader::Pass::References, assets,
                               [&scene](const std::string& path) { return scene.FindReferenced(path); });
    component.Fields(references);
    references.CheckUnknownKeys();
    for (const auto* reader : {&values, &references})
        if (!reader->errors.empty()) return error = reader->errors.front().text, false;
    return true;
}

}  // namespace furrow
