#include "content/AnimationLibrary.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr float kShortestFrame = 0.001f;

std::vector<AnimationEvent> ReadEvents(const json& state) {
    std::vector<AnimationEvent> events;
    for (const json& e : state.value("events", json::array()))
        events.push_back({e.value("time", 0.0f), e.value("operation", ""), e.value("argument", "")});
    return events;
}

// The frames "<base>/0", "<base>/1", ... that the art holds.
std::vector<const Sprite*> Frames(const Assets& assets, const std::string& base) {
    std::vector<const Sprite*> frames;
    for (int i = 0;; ++i) {
        const Sprite* s = assets.sprites.Find(base + "/" + std::to_string(i));
        if (!s) return frames;
        frames.push_back(s);
    }
}

void LoadController(const json& c, const std::string& where, Assets& assets,
                    std::vector<std::string>& errors) {
    AnimatorController controller;
    controller.name = c.value("name", "");
    const json directions = c.value("directions", json::object());
    const std::string parameter = directions.value("parameter", "");
    std::vector<std::string> names = directions.value("values", std::vector<std::string>{});
    if (names.empty()) names.push_back("");
    for (const json& s : c.value("states", json::array())) {
        const std::string clipBase = s.value("clip", "");
        for (size_t d = 0; d < names.size(); ++d) {
            const std::string base = names[d].empty() ? clipBase : clipBase + "/" + names[d];
            AnimationClip clip;
            clip.name = base;
            clip.frames = Frames(assets, base);
            clip.frameTime = s.value("frameTime", 0.125f);
            if (!(clip.frameTime >= kShortestFrame)) {
                // A looping clip of near-zero frames would wrap millions of times a frame.
                errors.push_back(where + ": clip " + base + " needs a frameTime of at least " +
                                 std::to_string(kShortestFrame) + " seconds");
                clip.frameTime = 0.125f;
            }
            clip.loop = s.value("loop", true);
            clip.events = ReadEvents(s);
            if (clip.frames.empty())
                errors.push_back(where + ": no sprites \"" + base + "/0\" for clip " + base);
            AnimatorState state;
            state.name = base;
            state.clip = &assets.clips.Add(std::move(clip));
            if (s.contains("bool"))
                state.conditions.push_back({s["bool"].get<std::string>(), false, true, 0});
            if (!parameter.empty()) state.conditions.push_back({parameter, true, true, int(d)});
            controller.states.push_back(std::move(state));
        }
    }
    assets.controllers.Add(std::move(controller));
}

}  // namespace

void AnimationLibrary::Load(const json& document, const std::string& source, Assets& assets,
                            std::vector<std::string>& errors) {
    try {
        for (const json& c : document.at("controllers")) LoadController(c, source, assets, errors);
    } catch (const json::exception& e) {
        errors.push_back(source + ": " + e.what());
    }
}

void AnimationLibrary::LoadFolder(const std::string& folder, Assets& assets,
                                  std::vector<std::string>& errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) return errors.push_back(folder + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        json document;
        std::string error;
        if (TextFile::ReadJson(path.string(), document, error))
            Load(document, path.string(), assets, errors);
        else
            errors.push_back(error);
    }
}

}  // namespace furrow
