/*
 * Fills a SoundBook from the JSON files of a sound folder, checking each value against its allowed
 * range. ReadFolder reads the instruments first, then the effects and then the music tracks,
 * because layers and parts look their instruments up in the book. The helpers of Reading do the
 * checking: a missing or faulty value leaves the default of the sound structure in place, and a
 * faulty one adds a message with its line. Most problems therefore don't stop a sound from
 * entering the book, and the caller learns of them from `errors` and from ReadFolder's result.
 */
#include "content/SoundFileReader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <set>

#include "content/NoteText.hpp"
#include "platform/AudioClip.hpp"
#include "platform/TextFile.hpp"

namespace furrow {

using nlohmann::json;

namespace {

constexpr float kLongestEffect = 30;  // seconds; an effect or ambience loop longer than this is a mistake
constexpr float kLongestTrack = 300;

// Reads values of one document, reporting each at its line.
struct Reading {
    const JsonDocument& document;
    std::vector<std::string>& errors;

    void Fail(const json& at, const std::string& problem) {
        errors.push_back(document.Where(at) + ": " + problem);
    }

    bool IsObject(const json& v, const std::string& what) {
        if (!v.is_object()) Fail(v, what + " must be an object");
        return v.is_object();
    }

    // Every key of `owner` must be one of `known`: a misspelt key would otherwise be silently ignored.
    void OnlyKeys(const json& owner, std::initializer_list<const char*> known) {
        // A value that is no object has no keys to check; its shape is a matter for IsObject.
        if (!owner.is_object()) return;
        for (auto it = owner.begin(); it != owner.end(); ++it)
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
                Fail(it.value(), "unknown key \"" + it.key() + "\"");
    }

    // A missing key and an explicit null look the same to callers, so `"tempo": null` keeps the
    // default. The null is static because a reference to it is returned.
    static const json& Member(const json& owner, const char* key) {
        static const json kNone;
        if (!owner.is_object()) return kNone;
        const auto it = owner.find(key);
        return it == owner.end() ? kNone : *it;
    }

    // Writes `value` only when the number is present and in range, so the caller must have put the
    // default there beforehand.
    void Number(const json& owner, const char* key, float& value, float low, float high) {
        const json& v = Member(owner, key);
        if (v.is_null()) return;
        // Compared as floats, so a bound written in the file (0.001) is within itself.
        const float d = v.is_number() ? float(v.get<double>()) : NAN;
        // A value that is no number became NAN, for which both comparisons are false. Written as
        // !(in range), the test rejects it; written as d < low || d > high, it would let it
        // through.
        if (!(d >= low && d <= high)) {
            Fail(v, "\"" + std::string(key) + "\" must be a number from " + Text(low) + " to " + Text(high));
            return;
        }
        value = d;
    }

    void Whole(const json& owner, const char* key, int& value, int low, int high) {
        const json& v = Member(owner, key);
        if (v.is_null()) return;
        // The comparison is made in 64 bits, before the cast to int below. A number written with a
        // fraction, even 4.0, is not an integer to the parser and is refused.
        if (!v.is_number_integer() || v.get<int64_t>() < low || v.get<int64_t>() > high) {
            Fail(v, "\"" + std::string(key) + "\" must be a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high));
            return;
        }
        value = int(v.get<int64_t>());
    }

    void String(const json& owner, const char* key, std::string& value) {
        const json& v = Member(owner, key);
        if (v.is_null()) return;
        if (v.is_string())
            value = v.get<std::string>();
        else
            Fail(v, "\"" + std::string(key) + "\" must be a string");
    }

    // Accepts one string or a list of strings. Unlike most values the notes are required, so their
    // absence is reported, at the owner's line since there is no value to point to.
    void Notes(const json& owner, std::vector<NoteEvent>& notes) {
        const json& v = Member(owner, "notes");
        std::string text;
        if (v.is_array()) {  // long parts are written as one string per line or phrase
            for (const json& line : v) {
                if (!line.is_string()) return Fail(line, "\"notes\" lines must be strings");
                // The space keeps the last note of one line from running into the first of the
                // next.
                text += line.get<std::string>() + " ";
            }
        } else if (v.is_string()) {
            text = v.get<std::string>();
        } else {
            return Fail(v.is_null() ? owner : v, "\"notes\" must be a string or a list of strings");
        }
        std::string problem;
        if (!NoteText::Parse(text, notes, problem)) Fail(v, "notes: " + problem);
    }

    void Wave(const json& owner, SoundWave& wave) {
        std::string name;
        String(owner, "wave", name);
        // Empty means the key was absent or its value was no string; String has already reported
        // the latter, so a second message is avoided.
        if (name.empty()) return;
        static const std::pair<const char*, SoundWave> kWaves[] = {{"sine", SoundWave::Sine},
                                                                   {"triangle", SoundWave::Triangle},
                                                                   {"square", SoundWave::Square},
                                                                   {"saw", SoundWave::Saw}};
        for (const auto& [n, w] : kWaves)
            if (name == n) {
                wave = w;
                return;
            }
        Fail(Member(owner, "wave"), "\"wave\" must be sine, triangle, square or saw");
    }

    // Attack and release have lower bounds above 0, while decay may be 0, which stands for a note
    // held at full level.
    void Envelope(const json& owner, SoundEnvelope& e) {
        Number(owner, "attack", e.attack, 0.0005f, 10);
        Number(owner, "decay", e.decay, 0, 60);
        Number(owner, "sustain", e.sustain, 0, 1);
        Number(owner, "release", e.release, 0.001f, 10);
    }

    void Space(const json& owner, SoundSpace& space) {
        const json& v = Member(owner, "space");
        if (v.is_null() || !IsObject(v, "\"space\"")) return;
        OnlyKeys(v, {"echo", "echoTime", "feedback", "reverb", "room"});
        Number(v, "echo", space.echo, 0, 1);
        Number(v, "echoTime", space.echoTime, 0.01f, 2);
        // Each echo is `feedback` times the one before, so a bound of 0.9 keeps them shrinking.
        Number(v, "feedback", space.feedback, 0, 0.9f);
        Number(v, "reverb", space.reverb, 0, 1);
        Number(v, "room", space.room, 0, 1);
    }

    // Writes a bound the way a person would. std::to_string gives six decimals, so 0.9 becomes
    // "0.900000" and is cut to "0.9"; 10 becomes "10.000000", then "10." and then "10". The point
    // stops the stripping of zeros, so the 0 of 10 survives.
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

// Always returns an instrument, with defaults where values were faulty, so layers and parts that
// name it don't add errors of their own.
InstrumentSound ReadInstrument(Reading& r, const std::string& name, const json& v) {
    InstrumentSound in;
    in.name = name;
    r.OnlyKeys(v, {"note", "voice", "partials", "damping", "voices", "detune", "vibratoRate", "vibratoDepth",
                   "breath", "ratio", "index", "indexDecay", "drop", "dropTime", "attack", "decay", "sustain",
                   "release"});
    // Starting from "tone" makes the key optional, unlike the "kind" of a layer, which starts
    // empty and must be given.
    std::string voice = "tone";
    r.String(v, "voice", voice);
    if (voice == "bell")
        in.voice = InstrumentSound::Voice::Bell;
    else if (voice != "tone")
        r.Fail(Reading::Member(v, "voice"), "\"voice\" must be tone or bell");
    const json& partials = Reading::Member(v, "partials");
    // The list is taken whole or not at all: one element that is no number, or a 17th partial,
    // leaves the single default partial.
    if (partials.is_array() && !partials.empty() && partials.size() <= 16 &&
        std::all_of(partials.begin(), partials.end(), [](const json& p) { return p.is_number(); })) {
        in.partials.clear();
        // Levels outside -1 to 1 are clamped without a message, unlike the values read by Number:
        // 1.5 becomes 1.
        for (const json& p : partials) in.partials.push_back(std::clamp(p.get<float>(), -1.0f, 1.0f));
    } else if (!partials.is_null()) {
        r.Fail(partials, "\"partials\" must be a list of 1 to 16 numbers");
    }
    r.Number(v, "damping", in.damping, 0, 100);
    r.Whole(v, "voices", in.voices, 1, 6);
    r.Number(v, "detune", in.detune, 0, 100);
    r.Number(v, "vibratoRate", in.vibratoRate, 0, 20);
    r.Number(v, "vibratoDepth", in.vibratoDepth, 0, 100);
    r.Number(v, "breath", in.breath, 0, 1);
    r.Number(v, "ratio", in.ratio, 0.1f, 16);
    r.Number(v, "index", in.index, 0, 20);
    r.Number(v, "indexDecay", in.indexDecay, 0.001f, 20);
    r.Number(v, "drop", in.drop, -48, 48);
    r.Number(v, "dropTime", in.dropTime, 0.001f, 2);
    r.Envelope(v, in.envelope);
    return in;
}

// Reads the keys of every kind of layer whatever its own kind, except for the notes group at the
// end. The instruments must already be in `book`.
SoundLayer ReadLayer(Reading& r, const json& v, const SoundBook& book) {
    SoundLayer l;
    l.line = r.document.LineOf(v);
    r.OnlyKeys(v, {"note",        "kind",        "at",           "level",   "length",   "attack",
                   "decay",       "sustain",     "release",      "repeat",  "every",    "scatter",
                   "over",        "pitchSpread", "levelSpread",  "seed",    "wave",     "from",
                   "to",          "vibratoRate", "vibratoDepth", "lowpass", "highpass", "wobbleRate",
                   "wobbleDepth", "instrument",  "tempo",        "notes"});
    // Left empty so that a missing kind is an error. The layer is still returned, as a tone.
    std::string kind;
    r.String(v, "kind", kind);
    if (kind == "noise")
        l.kind = SoundLayer::Kind::Noise;
    else if (kind == "notes")
        l.kind = SoundLayer::Kind::Notes;
    else if (kind != "tone")
        r.Fail(Reading::Member(v, "kind").is_null() ? v : Reading::Member(v, "kind"),
               "a layer's \"kind\" must be tone, noise or notes");
    r.Number(v, "at", l.at, 0, kLongestEffect);
    r.Number(v, "level", l.level, 0, 4);
    r.Number(v, "length", l.length, 0.001f, kLongestEffect);
    r.Envelope(v, l.envelope);
    r.Whole(v, "repeat", l.repeat, 1, 256);
    r.Number(v, "every", l.every, 0, kLongestEffect);
    r.Whole(v, "scatter", l.scatter, 0, 256);
    r.Number(v, "over", l.over, 0, kLongestEffect);
    r.Number(v, "pitchSpread", l.pitchSpread, 0, 24);
    r.Number(v, "levelSpread", l.levelSpread, 0, 1);
    // Whole writes an int, so the seed goes through one; the upper bound of 1 << 30 fits it, and
    // with no negatives allowed the cast to unsigned keeps the value.
    int seed = 1;
    r.Whole(v, "seed", seed, 0, 1 << 30);
    l.seed = uint32_t(seed);
    r.Wave(v, l.wave);
    r.Number(v, "from", l.from, 10, 11000);
    // Must stand between the two reads: a layer with "from" 880 and no "to" then holds a steady
    // 880 Hz instead of gliding to the default 440.
    l.to = l.from;
    r.Number(v, "to", l.to, 10, 11000);
    r.Number(v, "vibratoRate", l.vibratoRate, 0, 40);
    r.Number(v, "vibratoDepth", l.vibratoDepth, 0, 1200);
    r.Number(v, "lowpass", l.lowpass, 0, 11000);
    r.Number(v, "highpass", l.highpass, 0, 11000);
    r.Number(v, "wobbleRate", l.wobbleRate, 0, 100);
    r.Number(v, "wobbleDepth", l.wobbleDepth, 0, 1);
    // A tone or noise layer may carry these keys without an error, but they are not read.
    if (l.kind == SoundLayer::Kind::Notes) {
        r.String(v, "instrument", l.instrument);
        if (!book.instruments.count(l.instrument))
            r.Fail(v, "no instrument \"" + l.instrument + "\" in instruments.json");
        r.Number(v, "tempo", l.tempo, 20, 600);
        r.Notes(v, l.notes);
    }
    return l;
}

// Adds the sound to the book even when parts of it were faulty; only one without a name is
// dropped. `names` holds the names met so far and gains this one.
void ReadEffect(Reading& r, const json& v, SoundBook& book, std::set<std::string>& names) {
    EffectSound e;
    e.source = r.document.Where(v);
    r.OnlyKeys(v, {"name", "for", "layers", "space", "peak", "loopFade"});
    r.String(v, "name", e.name);
    if (e.name.empty()) return r.Fail(v, "a sound needs a \"name\"");
    // A duplicate is reported but still added, so the book can hold two effects of one name.
    if (!names.insert(e.name).second) r.Fail(v, "a second sound named \"" + e.name + "\"");
    const json& layers = Reading::Member(v, "layers");
    if (!layers.is_array() || layers.empty())
        r.Fail(layers.is_null() ? v : layers, "\"layers\" must be a list of layers");
    if (layers.is_array())
        for (const json& l : layers)
            if (r.IsObject(l, "a layer")) e.layers.push_back(ReadLayer(r, l, book));
    r.Space(v, e.space);
    r.Number(v, "peak", e.peak, 0.05f, 0.95f);
    r.Number(v, "loopFade", e.loopFade, 0, 5);
    book.effects.push_back(std::move(e));
}

// Like ReadLayer, needs the instruments in `book`, and returns the part even if its instrument is
// unknown.
MusicPart ReadPart(Reading& r, const json& v, const SoundBook& book) {
    MusicPart part;
    part.line = r.document.LineOf(v);
    r.OnlyKeys(v, {"note", "instrument", "notes", "level", "echo", "reverb"});
    r.String(v, "instrument", part.instrument);
    if (!book.instruments.count(part.instrument))
        r.Fail(v, "no instrument \"" + part.instrument + "\" in instruments.json");
    r.Notes(v, part.notes);
    r.Number(v, "level", part.level, 0, 4);
    r.Number(v, "echo", part.echo, 0, 1);
    r.Number(v, "reverb", part.reverb, 0, 1);
    return part;
}

}  // namespace

void SoundFileReader::ReadInstruments(const JsonDocument& document, SoundBook& book,
                                      std::vector<std::string>& errors) {
    Reading r{document, errors};
    r.OnlyKeys(document.root(), {"note", "instruments"});
    const json& list = Reading::Member(document.root(), "instruments");
    if (!r.IsObject(list, "\"instruments\"")) return;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (r.IsObject(it.value(), "an instrument"))
            book.instruments[it.key()] = ReadInstrument(r, it.key(), it.value());
}

void SoundFileReader::ReadEffects(const JsonDocument& document, SoundBook& book,
                                  std::vector<std::string>& errors) {
    Reading r{document, errors};
    r.OnlyKeys(document.root(), {"note", "sounds"});
    const json& list = Reading::Member(document.root(), "sounds");
    if (!list.is_array()) return r.Fail(list.is_null() ? document.root() : list, "\"sounds\" must be a list");
    // Starts with the effects already in the book, so a name repeated from an earlier document is
    // caught as well.
    std::set<std::string> names;
    for (const EffectSound& e : book.effects) names.insert(e.name);
    for (const json& v : list)
        if (r.IsObject(v, "a sound")) ReadEffect(r, v, book, names);
}

void SoundFileReader::ReadTrack(const JsonDocument& document, SoundBook& book,
                                std::vector<std::string>& errors) {
    Reading r{document, errors};
    const json& v = document.root();
    if (!r.IsObject(v, "a track")) return;
    MusicTrack t;
    t.source = document.Where(v);
    r.OnlyKeys(v,
               {"note", "name", "mood", "tempo", "parts", "echoBeats", "feedback", "room", "peak", "tail"});
    r.String(v, "name", t.name);
    if (t.name.empty()) return r.Fail(v, "a track needs a \"name\"");
    // The track itself is not in the book yet, so it is compared only with those read before it.
    for (const MusicTrack& other : book.tracks)
        if (other.name == t.name) r.Fail(v, "a second track named \"" + t.name + "\"");
    r.Number(v, "tempo", t.tempo, 20, 300);
    const json& parts = Reading::Member(v, "parts");
    if (!parts.is_array() || parts.empty())
        r.Fail(parts.is_null() ? v : parts, "\"parts\" must be a list of parts");
    if (parts.is_array())
        for (const json& p : parts)
            if (r.IsObject(p, "a part")) t.parts.push_back(ReadPart(r, p, book));
    r.Number(v, "echoBeats", t.echoBeats, 0.05f, 8);
    r.Number(v, "feedback", t.feedback, 0, 0.9f);
    r.Number(v, "room", t.room, 0, 1);
    r.Number(v, "peak", t.peak, 0.05f, 0.95f);
    r.Number(v, "tail", t.tail, 0, 10);
    // Checked last, once tempo, notes and tail are known. A track over the limit is left out of
    // the book, whereas one with faulty values is kept.
    if (SoundRenderer::TrackFrames(t) > size_t(kLongestTrack * AudioClip::kSampleRate))
        return r.Fail(v, "the track is longer than " + std::to_string(int(kLongestTrack)) + " seconds");
    book.tracks.push_back(std::move(t));
}

bool SoundFileReader::ReadFolder(const std::string& folder, SoundBook& book,
                                 std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success means that this call added none: 3
    // before and 3 after gives true.
    const size_t before = errors.size();
    // The document lives only for one file. What must outlast it, such as the source text and line
    // numbers for messages, is copied into the book by the readers.
    const auto read = [&](const std::string& path, auto reader) {
        JsonDocument document;
        std::string error;
        if (!TextFile::ReadJson(path, document, error, "a sound file"))
            errors.push_back(error);
        else
            reader(document, book, errors);
    };
    // Must come first: every notes layer and music part that follows is checked against these
    // instruments.
    read(folder + "/instruments.json", &SoundFileReader::ReadInstruments);
    read(folder + "/effects.json", &SoundFileReader::ReadEffects);
    std::vector<std::string> tracks;
    std::error_code ec;
    // With the error code, a music folder that cannot be opened gives an empty loop rather than an
    // exception, so having no music is no error. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/music", ec))
        if (entry.path().extension() == ".json") tracks.push_back(entry.path().string());
    std::sort(tracks.begin(), tracks.end());  // the same order on every machine
    // With the paths sorted, the message about two tracks of one name falls on the later path.
    for (const std::string& path : tracks) read(path, &SoundFileReader::ReadTrack);
    return errors.size() == before;
}

}  // namespace furrow
