#include "platform/StateDump.hpp"

#include <fstream>

#include "platform/Engine.hpp"
#include "platform/JsonFieldWriter.hpp"
#include "platform/Scene.hpp"

namespace furrow {

using nlohmann::json;

json StateDump::Make(Engine& engine) {
    json objects = json::array();
    if (Scene* scene = engine.activeScene()) {
        for (const auto& o : scene->objects()) {
            json components = json::object();
            for (const auto& c : o->components()) {
                JsonFieldWriter writer;
                c->Fields(writer);
                std::string key(c->ClassName());
                // A second component of the same class gets a numbered key.
                for (int n = 2; components.contains(key); ++n)
                    key = std::string(c->ClassName()) + "#" + std::to_string(n);
                components[key] = writer.fields;
            }
            objects.push_back({{"path", o->Path()},
                               {"name", o->name},
                               {"tag", o->tag},
                               {"active", o->ActiveInHierarchy()},
                               {"position", JsonFieldWriter::ToJson(o->Position())},
                               {"components", components}});
        }
    }
    json settings = json::object();
    for (const SettingsStore::Entry& e : engine.settings().All())
        settings[e.key] = e.isInt ? json(e.number) : json(e.text);
    return {{"frame", engine.time.frameCount}, {"objects", objects}, {"settings", settings}};
}

std::string StateDump::Text(Engine& engine) {
    // A stored text or a name need not be UTF-8 (a save from elsewhere, a name cut mid-character);
    // such bytes are written as U+FFFD instead of failing the whole dump.
    return Make(engine).dump(1, ' ', false, json::error_handler_t::replace);
}

bool StateDump::Write(Engine& engine, const std::string& path, std::string& error) {
    std::ofstream out(path);
    if (out) out << Text(engine) << "\n";
    if (!out) {
        error = "cannot write the dump to " + path;
        return false;
    }
    return true;
}

}  // namespace furrow
