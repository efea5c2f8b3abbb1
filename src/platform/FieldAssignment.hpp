#pragma once
// One field set from outside the game, for tests and reviews that start from an exact situation:
//
//   PATH:Component.field=VALUE      PATH:position=[x, y, z]      PATH:active=false
//
// PATH is everything before the first ':' (an object of the scene, by its path as in dumps); the field
// is everything up to the first '=' after it; VALUE is the rest, JSON in the dump's own format (a
// reference as an object path, "#Template/Child" or null). A second component of a class is "Class#2",
// as dumps write it. Values may hold ':' and '='; paths hold no ':', and component and field names are
// letters, digits and '_'.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace furrow {

class Assets;
class Component;
class GameObject;
class Scene;

class FieldAssignment {
public:
    // Reads the text; false with the problem in `error`. The object and the field are looked up
    // only by Apply, so an assignment can be checked before its scene exists.
    static bool Parse(const std::string& text, FieldAssignment& out, std::string& error);

    // Sets the value in the scene; false with a message naming the missing object, component or
    // field, or what is wrong with the value. Nothing changes when it fails.
    bool Apply(Scene& scene, const Assets& assets, std::string& error) const;

    const std::string& text() const { return text_; }

private:
    // "Component.field", "position" or "active".
    bool ParseTarget(const std::string& target, std::string& error);
    bool ApplyToComponent(GameObject& object, const nlohmann::json& value, const Scene& scene,
                          const Assets& assets, std::string& error) const;
    // Reads the one-field JSON object into the component; false with the reader's first problem.
    static bool Read(const nlohmann::json& fields, Component& component, const Scene& scene,
                     const Assets& assets, std::string& error);

    std::string text_;       // as written, for messages
    std::string path_;       // the object
    std::string component_;  // empty for the object's own position and active flag
    std::string field_;
    std::string value_;  // JSON, checked by Parse
};

}  // namespace furrow
