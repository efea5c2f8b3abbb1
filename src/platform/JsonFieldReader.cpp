/*
 * Matches JSON against the fields a component offers: each Visit looks up its name with Find,
 * checks the shape and assigns, and an absent key leaves the field alone. Find also notes the name
 * in seen_, which UnknownKeys compares with the keys present, so CheckUnknownKeys belongs after
 * the fields have been visited. Problems collect in `errors` and the remaining fields are still
 * read. A record is read by a nested reader over its own JSON object, and the errors and unknown
 * keys found there are carried up to the outer reader.
 */
#include "platform/JsonFieldReader.hpp"

#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/GameObject.hpp"

namespace furrow {

using nlohmann::json;

namespace {

// A whole number that fits an int; a larger one would wrap round to another value.
bool IntOf(const json& j, int& out) {
    // Unsigned values are tested first and as uint64_t: read as int64_t, 18446744073709551615
    // would turn into -1 and pass the range test below. A number written with a fraction, even
    // 3.0, is no integer to the library and is refused.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(INT_MAX)) return false;
    } else if (!j.is_number_integer() || j.get<int64_t>() < INT_MIN || j.get<int64_t>() > INT_MAX) {
        return false;
    }
    out = j.get<int>();
    return true;
}

// A number that fits a float; converting a larger one is undefined.
bool FloatOf(const json& j, float& out) {
    // The comparison is negated as a whole so that NaN, for which <= is false, is refused along
    // with values such as 1e39.
    if (!j.is_number() || !(std::fabs(j.get<double>()) <= double(FLT_MAX))) return false;
    out = j.get<float>();
    return true;
}

// `out` needs room for maxCount floats. Entries the JSON leaves out keep what the caller put
// there, which is how a point gets z = 0 and a colour alpha = 1. A failure can leave the first
// entries overwritten, so callers pass a local array and copy it on success.
bool Floats(const json& j, size_t minCount, size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!FloatOf(j[i], out[i])) return false;
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool HexColor(const std::string& s, Color& c) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    unsigned v[4] = {255, 255, 255, 255};
    // Two digits per channel after the '#': "#FF8000" has 7 characters, so 3 pairs, giving 255,
    // 128, 0 and the preset alpha 255, or about (1, 0.5, 0, 1).
    const size_t pairs = (s.size() - 1) / 2;
    for (size_t i = 0; i < pairs; ++i) {
        const std::string byte = s.substr(1 + i * 2, 2);
        // std::stoul alone is too lenient: it takes "+5" as 5, stops quietly at the bad character
        // of "1G" and throws on "GG".
        if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        v[i] = unsigned(std::stoul(byte, nullptr, 16));
    }
    c = {float(v[0]) / 255.f, float(v[1]) / 255.f, float(v[2]) / 255.f, float(v[3]) / 255.f};
    return true;
}

}  // namespace

// An empty prefix marks the top level: Label then quotes the bare name, and UnknownKeys lets
// "type" pass.
JsonFieldReader::JsonFieldReader(const json& fields, Pass pass, const Assets& assets, Resolver resolve)
    : JsonFieldReader(fields, pass, assets, std::move(resolve), "") {}

// The JSON and the assets are held by reference, so both must outlive the reader. The JSON must
// also outlive `errors`, whose entries point into it.
JsonFieldReader::JsonFieldReader(const json& fields, Pass pass, const Assets& assets, Resolver resolve,
                                 std::string prefix)
    : json_(fields), pass_(pass), assets_(assets), resolve_(std::move(resolve)), prefix_(std::move(prefix)) {}

bool JsonFieldReader::Read(const json& j, float& v) {
    return FloatOf(j, v);
}

// With two numbers z becomes 0 rather than keeping its old value; on failure `v` is untouched.
bool JsonFieldReader::Read(const json& j, Vector3& v) {
    float f[3] = {0, 0, 0};
    if (!Floats(j, 2, 3, f)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

bool JsonFieldReader::Read(const json& j, Color& c) {
    if (j.is_string()) return HexColor(j.get<std::string>(), c);
    float f[4] = {1, 1, 1, 1};
    if (!Floats(j, 3, 4, f)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

// Notes the name even when the key is absent. The pointer leads into json_ itself, never to a
// copy, because JsonDocument::LineOf finds a line by the address of the value.
const json* JsonFieldReader::Find(std::string_view name) {
    seen_.emplace(name);
    if (!json_.is_object()) return nullptr;
    auto it = json_.find(std::string(name));
    return it == json_.end() ? nullptr : &*it;
}

// The lookup comes before the pass test so that a field of the other pass still counts as known;
// otherwise a values pass would take every reference for an unknown field.
const json* JsonFieldReader::Find(std::string_view name, Pass pass) {
    const json* j = Find(name);
    return pass == pass_ ? j : nullptr;
}

std::string JsonFieldReader::Label(std::string_view name) const {
    return prefix_.empty() ? "\"" + std::string(name) + "\"" : prefix_ + std::string(name);
}

// Blames the field's own value or, when the key is absent, the enclosing object, so a problem
// always has a JSON value to point at.
void JsonFieldReader::Fail(std::string_view name, const std::string& problem) {
    const auto it = json_.is_object() ? json_.find(std::string(name)) : json_.end();
    errors.push_back({"field " + Label(name) + ": " + problem, it != json_.end() ? &*it : &json_});
}

void JsonFieldReader::FailShape(const std::string& label, const std::string& problem, const json& value) {
    if (pass_ == Pass::Values) errors.push_back({"field " + label + ": " + problem, &value});
}

std::vector<JsonFieldReader::Problem> JsonFieldReader::UnknownKeys() const {
    std::vector<Problem> unknown;
    if (!json_.is_object()) return unknown;
    for (auto it = json_.begin(); it != json_.end(); ++it)
        // "type" names a component's class; inside a record it would be a field like any other.
        if (!seen_.count(it.key()) && (it.key() != "type" || !prefix_.empty()))
            unknown.push_back({"unknown field " + Label(it.key()), &*it});
    // Keys from nested records already carry their full label, so they are appended as they are.
    unknown.insert(unknown.end(), unknownInRecords_.begin(), unknownInRecords_.end());
    return unknown;
}

// Every call adds its errors anew. Calling it on the readers of both passes would report the same
// keys twice.
void JsonFieldReader::CheckUnknownKeys() {
    for (Problem& e : UnknownKeys()) errors.push_back(std::move(e));
}

// A wrong type leaves `v` as it was; the number and string overloads below do the same. 0 and 1
// are not taken for false and true.
void JsonFieldReader::Visit(std::string_view name, bool& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (j->is_boolean())
            v = j->get<bool>();
        else
            Fail(name, "expected true or false");
    }
}

void JsonFieldReader::Visit(std::string_view name, int& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!IntOf(*j, v)) Fail(name, "expected a whole number that fits 32 bits");
    }
}

void JsonFieldReader::Visit(std::string_view name, float& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!FloatOf(*j, v)) Fail(name, "expected a number within the range of a float");
    }
}

void JsonFieldReader::Visit(std::string_view name, std::string& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (j->is_string())
            v = j->get<std::string>();
        else
            Fail(name, "expected a string");
    }
}

// Exactly two numbers, unlike the Vector3 overload, which takes two or three.
void JsonFieldReader::Visit(std::string_view name, Vector2& v) {
    if (const json* j = Find(name, Pass::Values)) {
        float f[2] = {0, 0};
        if (Floats(*j, 2, 2, f))
            v = {f[0], f[1]};
        else
            Fail(name, "expected [x, y]");
    }
}

void JsonFieldReader::Visit(std::string_view name, Vector3& v) {
    if (const json* j = Find(name, Pass::Values))
        if (!Read(*j, v)) Fail(name, "expected [x, y] or [x, y, z]");
}

void JsonFieldReader::Visit(std::string_view name, Color& v) {
    if (const json* j = Find(name, Pass::Values))
        if (!Read(*j, v)) Fail(name, "expected [r, g, b, a] or \"#RRGGBBAA\"");
}

void JsonFieldReader::Visit(std::string_view name, Cell& v) {
    if (const json* j = Find(name, Pass::Values)) {
        Cell c;
        // The size is tested before any indexing, since operator[] on a const JSON array is
        // undefined past the end. Numbers land in `c` first, so [1, 2.5] fails without changing
        // v.x.
        if (j->is_array() && j->size() >= 2 && j->size() <= 3 && IntOf((*j)[0], c.x) && IntOf((*j)[1], c.y) &&
            (j->size() == 2 || IntOf((*j)[2], c.z)))
            v = c;
        else
            Fail(name, "expected [x, y] or [x, y, z] of whole numbers");
    }
}

void JsonFieldReader::Visit(std::string_view name, std::vector<std::string>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        std::vector<std::string> out;
        // A range loop over a JSON value that is no array still runs: a lone string yields itself
        // once and an object yields its values. The array test after the loop is what refuses
        // those, before anything reaches `v`.
        for (const json& e : *j)
            if (e.is_string())
                out.push_back(e.get<std::string>());
            else
                return Fail(name, "expected a list of strings");
        if (!j->is_array()) return Fail(name, "expected a list of strings");
        v = std::move(out);
    }
}

void JsonFieldReader::Visit(std::string_view name, std::vector<int>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_array()) return Fail(name, "expected a list of whole numbers");
        // Filled aside and moved in only when every entry has passed, so a bad list leaves the old
        // one whole and a good one replaces it. The lists of floats, colours and points work the
        // same way.
        std::vector<int> out(j->size());
        for (size_t i = 0; i < j->size(); ++i)
            if (!IntOf((*j)[i], out[i])) return Fail(name, "expected a list of whole numbers");
        v = std::move(out);
    }
}

void JsonFieldReader::Visit(std::string_view name, std::vector<float>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_array()) return Fail(name, "expected a list of numbers");
        std::vector<float> out(j->size());
        for (size_t i = 0; i < j->size(); ++i)
            if (!FloatOf((*j)[i], out[i])) return Fail(name, "expected a list of numbers");
        v = std::move(out);
    }
}

void JsonFieldReader::Visit(std::string_view name, std::vector<Color>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_array()) return Fail(name, "expected a list of colours");
        std::vector<Color> out(j->size());
        for (size_t i = 0; i < j->size(); ++i)
            if (!Read((*j)[i], out[i])) return Fail(name, "entry " + std::to_string(i) + " is not a colour");
        v = std::move(out);
    }
}

void JsonFieldReader::Visit(std::string_view name, std::vector<Vector3>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_array()) return Fail(name, "expected a list of points");
        std::vector<Vector3> out(j->size());
        for (size_t i = 0; i < j->size(); ++i)
            if (!Read((*j)[i], out[i])) return Fail(name, "entry " + std::to_string(i) + " is not a point");
        v = std::move(out);
    }
}

// An absent key leaves `v` alone, null clears it, and an array is read by the plain list overload,
// so [] gives a list that is present but empty.
void JsonFieldReader::Visit(std::string_view name, std::optional<std::vector<Vector3>>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (j->is_null()) {
            v.reset();
            return;
        }
        std::vector<Vector3> list;
        seen_.erase(std::string(name));
        Visit(name, list);
        v = std::move(list);
    }
}

// Merges rather than replaces: {"a": true} read over a = false, b = true leaves both true. Entries
// read before a bad one stay set.
void JsonFieldReader::Visit(std::string_view name, std::map<std::string, bool>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_object()) return Fail(name, "expected an object of true/false values");
        for (auto it = j->begin(); it != j->end(); ++it)
            if (it->is_boolean())
                v[it.key()] = it->get<bool>();
            else
                return Fail(name, "\"" + it.key() + "\" is not true or false");
    }
}

void JsonFieldReader::Visit(std::string_view name, std::map<std::string, int>& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_object()) return Fail(name, "expected an object of whole numbers");
        // Reading into `n` first keeps a refused value from creating an entry, which v[it.key()]
        // would do before IntOf had judged it.
        for (auto it = j->begin(); it != j->end(); ++it)
            if (int n = 0; IntOf(*it, n))
                v[it.key()] = n;
            else
                return Fail(name, "\"" + it.key() + "\" is not a whole number");
    }
}

// Callers deal with null beforehand; here it would count as a wrong type. A null result means the
// error is already added, so they add none of their own. Without a resolver every path is reported
// as not found.
GameObject* JsonFieldReader::ResolveOrFail(std::string_view name, const json& j) {
    if (!j.is_string()) {
        Fail(name, "expected an object path or null");
        return nullptr;
    }
    GameObject* target = resolve_ ? resolve_(j.get<std::string>()) : nullptr;
    if (!target) Fail(name, "no object at \"" + j.get<std::string>() + "\"");
    return target;
}

void JsonFieldReader::Visit(std::string_view name, RefField& v) {
    if (const json* j = Find(name, Pass::References)) {
        if (j->is_null()) {
            v.Assign(nullptr);
            return;
        }
        // A false Assign means the object exists but does not suit the field. The
        // get<std::string>() below cannot throw, as a target is only found for a string.
        if (GameObject* target = ResolveOrFail(name, *j); target && !v.Assign(target))
            Fail(name, "\"" + j->get<std::string>() + "\" has no component of the field's kind");
    }
}

void JsonFieldReader::Visit(std::string_view name, RefListField& v) {
    if (const json* j = Find(name, Pass::References)) {
        if (!j->is_array()) return Fail(name, "expected a list of object paths");
        v.Resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            if ((*j)[i].is_null()) {
                v.Assign(i, nullptr);
                continue;
            }
            // A bad entry is reported and the loop goes on, so one load shows all of them and
            // later entries keep their index.
            GameObject* target = ResolveOrFail(name, (*j)[i]);
            if (target && !v.Assign(i, target))
                Fail(name, "\"" + (*j)[i].get<std::string>() + "\" has no component of the field's kind");
        }
    }
}

// Assets come from assets_, not from the objects being loaded, so they are settled in the values
// pass.
void JsonFieldReader::Visit(std::string_view name, AssetField& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (j->is_null()) {
            v.Assign(assets_, "");
        } else if (!j->is_string()) {
            Fail(name, "expected an asset name or null");
        } else if (!v.Assign(assets_, j->get<std::string>())) {
            Fail(name, "no asset named \"" + j->get<std::string>() + "\"");
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, AssetListField& v) {
    if (const json* j = Find(name, Pass::Values)) {
        if (!j->is_array()) return Fail(name, "expected a list of asset names");
        v.Resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            const json& e = (*j)[i];
            // A null entry still holds its place: the slot stays as Resize leaves it.
            if (e.is_null()) continue;
            if (!e.is_string() || !v.Assign(i, assets_, e.get<std::string>()))
                Fail(name, "entry " + std::to_string(i) + " names no asset");
        }
    }
}

namespace {

// One entry of a list of records, seen as a record of its own.
class ListEntry final : public RecordField {
public:
    // Lets ReadRecord serve lone records and list entries alike, by turning its calls into calls
    // on the list with the index added.
    ListEntry(RecordListField& list, size_t i) : list_(list), i_(i) {}
    void Fields(FieldVisitor& v) override { list_.Fields(i_, v); }
    std::string Problem() const override { return list_.Problem(i_); }

private:
    // Not owned; an entry lives only for one turn of the loop over its list.
    RecordListField& list_;
    size_t i_;
};

}  // namespace

void JsonFieldReader::ReadRecord(const json& j, const std::string& label, RecordField& record) {
    if (!j.is_object()) return FailShape(label, "expected an object of fields", j);
    // The label becomes the prefix of every name inside: "harvest"[2] gives "harvest"[2].itemName.
    JsonFieldReader nested(j, pass_, assets_, resolve_, label + ".");
    record.Fields(nested);
    // Copied up because `nested` ends with this call; the value pointers stay good, as they lead
    // into the caller's JSON.
    errors.insert(errors.end(), nested.errors.begin(), nested.errors.end());
    // Kept apart from `errors`, so they are reported only if CheckUnknownKeys is called. The
    // result includes the keys of deeper records, which thus climb one level per call.
    const std::vector<Problem> unknown = nested.UnknownKeys();
    unknownInRecords_.insert(unknownInRecords_.end(), unknown.begin(), unknown.end());
    // Asked after the fields are set, so that it judges the values just read. In the references
    // pass FailShape drops the answer, which keeps it from being reported twice.
    if (const std::string problem = record.Problem(); !problem.empty()) FailShape(label, problem, j);
}

// Find gets no pass here: a record may hold both values and references, so it is entered in both.
void JsonFieldReader::Visit(std::string_view name, RecordField& v) {
    if (const json* j = Find(name)) ReadRecord(*j, Label(name), v);
}

void JsonFieldReader::Visit(std::string_view name, RecordListField& v) {
    const json* j = Find(name);
    if (!j) return;
    if (!j->is_array()) return FailShape(Label(name), "expected a list of objects", *j);
    // The list replaces the one before: every entry starts from a default record.
    if (pass_ == Pass::Values) {
        // Resizing again in the references pass would wipe the values already read.
        v.Resize(0);
        v.Resize(j->size());
    }
    // The references pass takes the list at the size it finds, so the loop is bounded by the JSON
    // and the list alike.
    for (size_t i = 0; i < j->size() && i < v.Size(); ++i) {
        ListEntry entry(v, i);
        ReadRecord((*j)[i], Label(name) + "[" + std::to_string(i) + "]", entry);
    }
}

}  // namespace furrow
