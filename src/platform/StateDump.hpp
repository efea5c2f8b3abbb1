#pragma once
// The state dump: every object of the scene with its fields, and the stored settings, as JSON.
//   {"frame": N, "objects": [{"path", "name", "tag", "active", "position": [x, y, z],
//                             "components": {"ClassName": {"field": value}}}], "settings": {"key": value}}
#include <string>

#include <nlohmann/json.hpp>

namespace furrow {

class Engine;

class StateDump {
public:
    static nlohmann::json Make(Engine& engine);
    // The dump as the file holds it; text that is not UTF-8 is written with replacement characters.
    static std::string Text(Engine& engine);
    // Writes the dump; false with a message when the file cannot be written.
    static bool Write(Engine& engine, const std::string& path, std::string& error);
};

}  // namespace furrow
