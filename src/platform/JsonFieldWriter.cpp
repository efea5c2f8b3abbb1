/*
 * Builds one JSON object, `fields`, with a key for each field visited; a second visit of the same
 * name overwrites the first. Floats pass through Number and objects through PathOf, so lists and
 * lone fields come out alike. Records get a writer of their own through RecordJson, and the
 * finished object is stored under the field's name.
 */
#include "platform/JsonFieldWriter.hpp"

#include <cmath>
#include <functional>

#include "platform/GameObject.hpp"

namespace furrow {

using nlohmann::json;

namespace {

// Takes a callback because a record is visited by Fields(w) and a list entry by Fields(i, w). The
// explicit move avoids a deep copy, as a plain return would not move a member.
json RecordJson(const std::function<void(FieldVisitor&)>& fieldsOf) {
    JsonFieldWriter writer;
    fieldsOf(writer);
    return std::move(writer.fields);
}

}  // namespace

// Works in double: 0.1f is about 0.10000000149, which rounds at the sixth decimal to 0.1. Anything
// below 0.0000005 in size becomes 0.
json JsonFieldWriter::Number(float v) {
    if (!std::isfinite(v)) return nullptr;  // JSON has no infinity
    // Six significant digits keep dumps readable and stable.
    return std::round(double(v) * 1e6) / 1e6;
}

json JsonFieldWriter::ToJson(Vector3 v) {
    return json::array({Number(v.x), Number(v.y), Number(v.z)});
}

json JsonFieldWriter::ToJson(Color c) {
    return json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)});
}

// The reader hands the whole string, '#' included, to its resolver.
json JsonFieldWriter::PathOf(const GameObject* object) {
    if (!object) return nullptr;
    return object->isTemplate() ? "#" + object->Path() : object->Path();
}

void JsonFieldWriter::Visit(std::string_view name, float& v) {
    fields[std::string(name)] = Number(v);
}

void JsonFieldWriter::Visit(std::string_view name, Vector2& v) {
    fields[std::string(name)] = json::array({Number(v.x), Number(v.y)});
}

void JsonFieldWriter::Visit(std::string_view name, Vector3& v) {
    fields[std::string(name)] = ToJson(v);
}

void JsonFieldWriter::Visit(std::string_view name, Color& v) {
    fields[std::string(name)] = ToJson(v);
}

void JsonFieldWriter::Visit(std::string_view name, Cell& v) {
    fields[std::string(name)] = json::array({v.x, v.y, v.z});
}

void JsonFieldWriter::Visit(std::string_view name, std::vector<float>& v) {
    // json::array() makes an empty list come out as []; a default json is null, which the reader
    // refuses for a list.
    json a = json::array();
    for (float f : v) a.push_back(Number(f));
    fields[std::string(name)] = a;
}

void JsonFieldWriter::Visit(std::string_view name, std::vector<Color>& v) {
    json a = json::array();
    for (const Color& c : v) a.push_back(ToJson(c));
    fields[std::string(name)] = a;
}

void JsonFieldWriter::Visit(std::string_view name, std::vector<Vector3>& v) {
    json a = json::array();
    for (const Vector3& p : v) a.push_back(ToJson(p));
    fields[std::string(name)] = a;
}

void JsonFieldWriter::Visit(std::string_view name, std::optional<std::vector<Vector3>>& v) {
    // Unset and empty stay distinct, null against [], and the reader turns null back into unset.
    if (!v) {
        fields[std::string(name)] = nullptr;
        return;
    }
    Visit(name, *v);
}

void JsonFieldWriter::Visit(std::string_view name, RefField& v) {
    fields[std::string(name)] = PathOf(v.Target());
}

void JsonFieldWriter::Visit(std::string_view name, RefListField& v) {
    json a = json::array();
    // A missing target is written as null, so later entries keep their index.
    for (size_t i = 0; i < v.Size(); ++i) a.push_back(PathOf(v.Target(i)));
    fields[std::string(name)] = a;
}

void JsonFieldWriter::Visit(std::string_view name, AssetField& v) {
    const std::string n = v.Name();
    fields[std::string(name)] = n.empty() ? json(nullptr) : json(n);
}

void JsonFieldWriter::Visit(std::string_view name, AssetListField& v) {
    json a = json::array();
    for (size_t i = 0; i < v.Size(); ++i) {
        const std::string n = v.Name(i);
        a.push_back(n.empty() ? json(nullptr) : json(n));
    }
    fields[std::string(name)] = a;
}

void JsonFieldWriter::Visit(std::string_view name, RecordField& v) {
    fields[std::string(name)] = RecordJson([&v](FieldVisitor& w) { v.Fields(w); });
}

void JsonFieldWriter::Visit(std::string_view name, RecordListField& v) {
    json a = json::array();
    // Capturing `v` by reference is enough, since RecordJson calls the lambda before it returns.
    for (size_t i = 0; i < v.Size(); ++i)
        a.push_back(RecordJson([&v, i](FieldVisitor& w) { v.Fields(i, w); }));
    fields[std::string(name)] = a;
}

}  // namespace furrow
