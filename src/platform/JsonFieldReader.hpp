#pragma once
// Sets a component's fields from JSON. Content loads in two passes: values first, then references
// (object paths, "#Template/Child" for templates), once every object exists. A record is a JSON
// object of its own fields, a list of records an array of them; both passes descend into them, and
// messages name the nested place, e.g. field "harvest"[2].itemName.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.hpp"

namespace furrow {

class JsonFieldReader final : public FieldVisitor {
public:
    enum class Pass { Values, References };
    using Resolver = std::function<GameObject*(const std::string& path)>;

    JsonFieldReader(const nlohmann::json& fields, Pass pass, const Assets& assets, Resolver resolve = {});

    // One problem: its text, naming the field, and the JSON value it is about (for an unknown key, the
    // key's value), so a loader can tell where in its file it is.
    struct Problem {
        std::string text;
        const nlohmann::json* value = nullptr;
    };
    std::vector<Problem> errors;
    // Adds an error for every key of the JSON that no field of the component has, in records too.
    void CheckUnknownKeys();

    void Visit(std::string_view name, bool& v) override;
    void Visit(std::string_view name, int& v) override;
    void Visit(std::string_view name, float& v) override;
    void Visit(std::string_view name, std::string& v) override;
    void Visit(std::string_view name, Vector2& v) override;
    void Visit(std::string_view name, Vector3& v) override;
    void Visit(std::string_view name, Color& v) override;
    void Visit(std::string_view name, Cell& v) override;
    void Visit(std::string_view name, std::vector<std::string>& v) override;
    void Visit(std::string_view name, std::vector<int>& v) override;
    void Visit(std::string_view name, std::vector<float>& v) override;
    void Visit(std::string_view name, std::vector<Color>& v) override;
    void Visit(std::string_view name, std::vector<Vector3>& v) override;
    void Visit(std::string_view name, std::optional<std::vector<Vector3>>& v) override;
    void Visit(std::string_view name, std::map<std::string, bool>& v) override;
    void Visit(std::string_view name, std::map<std::string, int>& v) override;
    void Visit(std::string_view name, RefField& v) override;
    void Visit(std::string_view name, RefListField& v) override;
    void Visit(std::string_view name, AssetField& v) override;
    void Visit(std::string_view name, AssetListField& v) override;
    void Visit(std::string_view name, RecordField& v) override;
    void Visit(std::string_view name, RecordListField& v) override;

    // Parsers shared with other loaders; false when the JSON has the wrong shape.
    static bool Read(const nlohmann::json& j, float& v);
    static bool Read(const nlohmann::json& j, Vector3& v);
    static bool Read(const nlohmann::json& j, Color& c);

private:
    // A reader for the fields of a record inside this one; `prefix` leads every field name it reports.
    JsonFieldReader(const nlohmann::json& fields, Pass pass, const Assets& assets, Resolver resolve,
                    std::string prefix);

    const nlohmann::json* Find(std::string_view name);
    const nlohmann::json* Find(std::string_view name, Pass pass);
    // The field as messages name it: "name" at the top, "outer"[2].name inside records.
    std::string Label(std::string_view name) const;
    void Fail(std::string_view name, const std::string& problem);
    // Records are visited in both passes; their shape is reported once, in the values pass.
    void FailShape(const std::string& label, const std::string& problem, const nlohmann::json& value);
    void ReadRecord(const nlohmann::json& j, const std::string& label, RecordField& record);
    std::vector<Problem> UnknownKeys() const;
    GameObject* ResolveOrFail(std::string_view name, const nlohmann::json& j);

    const nlohmann::json& json_;
    Pass pass_;
    const Assets& assets_;
    Resolver resolve_;
    std::string prefix_;
    std::set<std::string, std::less<>> seen_;
    std::vector<Problem> unknownInRecords_;
};

}  // namespace furrow
