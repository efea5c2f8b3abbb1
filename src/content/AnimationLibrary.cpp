/*
 * Parses animation documents and fills the asset store with clips and the controllers that use
 * them. LoadFolder and LoadText both end in Load, which passes the controllers of a document one
 * by one to LoadController. A Reading travels through the helpers with the document and the shared
 * error list, so a bad value is noted with its place and loading goes on. The sprites must be in
 * the assets beforehand, because frames are looked up by name while a state is read. Clips are
 * stored before the states that point at them.
 */
#include "content/AnimationLibrary.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/JsonFieldReader.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

// The least frame time ReadClipSettings accepts. A shorter one is not raised to this limit but
// replaced by kDefaultFrameTime.
constexpr float kShortestFrame = 0.001f;
constexpr float kDefaultFrameTime = 0.125f;

// Reads the values of one document; a value of the wrong kind is reported at its line and its
// default is used instead.
struct Reading {
    // Both members are references, so a Reading must not outlive the document or the error list it
    // was made with.
    const JsonDocument& document;
    std::vector<std::string>& errors;

    void Fail(const json& at, const std::string& problem) {
        errors.push_back(document.Where(at) + ": " + problem);
    }

    // The member `key` of `owner`, or null when there is none.
    static const json& Member(const json& owner, const char* key) {
        // Static, so the returned reference stays valid after the call. An owner that is no object
        // gives null too, which lets callers pass on a missing "directions" without a check. An
        // explicit null in the file looks the same as an absent key.
        static const json kNone;
        if (!owner.is_object()) return kNone;
        const auto it = owner.find(key);
        return it == owner.end() ? kNone : *it;
    }

    std::string Text(const json& owner, const char* key) {
        const json& v = Member(owner, key);
        if (v.is_string()) return v.get<std::string>();
        // Null stays silent because it means absent; a number or a list here is reported, and the
        // caller still gets an empty string.
        if (!v.is_null()) Fail(v, std::string("\"") + key + "\" must be a string");
        return "";
    }

    float Number(const json& owner, const char* key, float fallback) {
        const json& v = Member(owner, key);
        float number = fallback;
        if (!v.is_null() && !JsonFieldReader::Read(v, number)) {
            Fail(v, std::string("\"") + key + "\" must be a number within the range of a float");
            // Returns the fallback itself, so nothing depends on what a failed Read left in
            // `number`.
            return fallback;
        }
        return number;
    }

    bool Flag(const json& owner, const char* key, bool fallback) {
        const json& v = Member(owner, key);
        if (v.is_boolean()) return v.get<bool>();
        if (!v.is_null()) Fail(v, std::string("\"") + key + "\" must be true or false");
        return fallback;
    }

    // The list under `key`; an empty one when there is none or it is not a list.
    const json& List(const json& owner, const char* key) {
        // Static for the same reason as in Member: callers loop over the returned reference after
        // this call has ended.
        static const json kEmpty = json::array();
        const json& v = Member(owner, key);
        if (v.is_array()) return v;
        if (!v.is_null()) Fail(v, std::string("\"") + key + "\" must be a list");
        return kEmpty;
    }

    // Objects of a list; anything else in it is reported and skipped.
    bool IsObject(const json& v, const char* what) {
        if (!v.is_object()) Fail(v, std::string(what) + " must be an object");
        return v.is_object();
    }
};

// Events keep the order of the file. One without a "time" is placed at 0, and a missing operation
// or argument becomes an empty string.
std::vector<AnimationEvent> ReadEvents(Reading& r, const json& state) {
    std::vector<AnimationEvent> events;
    for (const json& e : r.List(state, "events"))
        if (r.IsObject(e, "an event"))
            events.push_back({r.Number(e, "time", 0), r.Text(e, "operation"), r.Text(e, "argument")});
    return events;
}

// The alpha keys of a state, "alpha": [[time, alpha], ...]; a key out of time order or not a pair
// of numbers is reported and left out.
std::vector<AlphaKey> ReadAlphaKeys(Reading& r, const json& state) {
    std::vector<AlphaKey> keys;
    for (const json& k : r.List(state, "alpha")) {
        AlphaKey key;
        // The size is tested before k[0] and k[1] are touched, and && stops at the first failure,
        // so a short list is never indexed past its end.
        const bool pair = k.is_array() && k.size() == 2 && JsonFieldReader::Read(k[0], key.time) &&
                          JsonFieldReader::Read(k[1], key.alpha);
        if (!pair) {
            r.Fail(k, "an alpha key must be [time, alpha], two numbers");
            continue;
        }
        // Compares with the last key kept, not the last one read. With times 0, 0.5, 0.3, 0.4 both
        // later keys are dropped; equal times pass, so alpha may jump at one moment.
        if (!keys.empty() && key.time < keys.back().time) {
            r.Fail(k, "alpha keys must be in time order");
            continue;
        }
        keys.push_back(key);
    }
    return keys;
}

// The frames "<base>/0", "<base>/1", ... that the art holds.
std::vector<const Sprite*> Frames(const Assets& assets, const std::string& base) {
    std::vector<const Sprite*> frames;
    // Counts up until a name is missing, so a gap ends the clip: with walk/0, walk/1 and walk/3
    // present the result has two frames. An empty result means that frame 0 was not found.
    for (int i = 0;; ++i) {
        const Sprite* s = assets.sprites.Find(base + "/" + std::to_string(i));
        if (!s) return frames;
        frames.push_back(s);
    }
}

std::vector<std::string> DirectionNames(Reading& r, const json& directions) {
    std::vector<std::string> names;
    for (const json& v : r.List(directions, "values")) {
        if (v.is_string())
            names.push_back(v.get<std::string>());
        else
            r.Fail(v, "a direction must be a string");
    }
    // One empty name makes the direction loop in LoadController run once, with the clip's plain
    // name; an empty list would leave the controller without states.
    if (names.empty()) names.push_back("");
    return names;
}

// What the clips of a state share: frame time, looping and events, read (and reported) once.
AnimationClip ReadClipSettings(Reading& r, const json& s, const std::string& clipBase) {
    AnimationClip clip;
    clip.frameTime = r.Number(s, "frameTime", kDefaultFrameTime);
    // Written as a negated >= so that a NaN would be refused as well.
    if (!(clip.frameTime >= kShortestFrame)) {
        // A looping clip of near-zero frames would wrap millions of times a frame.
        r.Fail(s, "clip " + clipBase + " needs a frameTime of at least " + std::to_string(kShortestFrame) +
                      " seconds");
        clip.frameTime = kDefaultFrameTime;
    }
    clip.loop = r.Flag(s, "loop", true);
    clip.events = ReadEvents(r, s);
    clip.alpha = ReadAlphaKeys(r, s);
    return clip;
}

void LoadController(Reading& r, const json& c, Assets& assets) {
    AnimatorController controller;
    controller.name = r.Text(c, "name");
    const json& directions = Reading::Member(c, "directions");
    // Null passes, as a controller need not have directions. A value of another kind is reported
    // here once; the reads below then find no members in it and fall back to no parameter and one
    // empty name.
    if (!directions.is_null() && !directions.is_object())
        r.Fail(directions, "\"directions\" must be an object");
    const std::string parameter = r.Text(directions, "parameter");
    const std::vector<std::string> names = DirectionNames(r, directions);
    for (const json& s : r.List(c, "states")) {
        if (!r.IsObject(s, "a state")) continue;
        const std::string clipBase = r.Text(s, "clip");
        // Asks for the kind because Text returns an empty string both for an absent key and for an
        // empty one, and an absent key must add no condition.
        const bool conditional = Reading::Member(s, "bool").is_string();
        const std::string flag = r.Text(s, "bool");
        const AnimationClip settings = ReadClipSettings(r, s, clipBase);
        // Makes one state per direction, keeping the file's order: two states with four directions
        // give eight, the first state's four in front. Priority between the states is thus
        // preserved.
        for (size_t d = 0; d < names.size(); ++d) {
            // A clip "walk" with the direction "left" becomes "walk/left", whose first picture is
            // "walk/left/0".
            const std::string base = names[d].empty() ? clipBase : clipBase + "/" + names[d];
            AnimationClip clip = settings;
            clip.name = base;
            clip.frames = Frames(assets, base);
            // A clip of alpha keys alone (a fading screen) needs no pictures.
            if (clip.frames.empty() && clip.alpha.empty())
                r.Fail(s, "no sprites \"" + base + "/0\" for clip " + base);
            AnimatorState state;
            state.name = base;
            // The state points into the asset store, so the clip has to stay there for as long as
            // the controller is used.
            state.clip = &assets.clips.Add(std::move(clip));
            if (conditional) state.conditions.push_back({flag, false, true, 0});
            // The wanted value is the direction's position in the list: with "down", "up", "left"
            // the state for "left" asks for 2.
            if (!parameter.empty()) state.conditions.push_back({parameter, true, true, int(d)});
            controller.states.push_back(std::move(state));
        }
    }
    assets.controllers.Add(std::move(controller));
}

}  // namespace

void AnimationLibrary::Load(const JsonDocument& document, Assets& assets, std::vector<std::string>& errors) {
    Reading r{document, errors};
    const json& root = document.root();
    const json& controllers = Reading::Member(root, "controllers");
    // Without the list nothing is loaded from this document; the error is placed at the root.
    if (!controllers.is_array()) return r.Fail(root, "expected {\"controllers\": [...]}");
    for (const json& c : controllers)
        if (r.IsObject(c, "a controller")) LoadController(r, c, assets);
}

void AnimationLibrary::LoadText(std::string_view text, const std::string& source, Assets& assets,
                                std::vector<std::string>& errors) {
    JsonDocument document;
    std::string error;
    if (document.Parse(text, source, error))
        Load(document, assets, errors);
    else
        errors.push_back(error);
}

void AnimationLibrary::LoadFolder(const std::string& folder, Assets& assets,
                                  std::vector<std::string>& errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A folder that cannot be opened yields no entries and sets `ec`, so the test comes after the
    // loop.
    if (ec) return errors.push_back(folder + ": " + ec.message());
    // The order of a directory listing is unspecified. Sorting makes load order and the order of
    // messages the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        JsonDocument document;
        std::string error;
        if (TextFile::ReadJson(path.string(), document, error))
            Load(document, assets, errors);
        else
            errors.push_back(error);
    }
}

}  // namespace furrow
