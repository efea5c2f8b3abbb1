#pragma once
// Writes a component's fields as JSON: references as object paths (or null), colours as
// [r, g, b, a], vectors as arrays, assets by name, a record as an object of its fields. The reader
// takes back what it writes.
#include <nlohmann/json.hpp>

#include "platform/FieldVisitor.hpp"

namespace furrow {

class JsonFieldWriter final : public FieldVisitor {
public:
    nlohmann::json fields = nlohmann::json::object();

    void Visit(std::string_view name, bool& v) override { Put(name, v); }
    void Visit(std::string_view name, int& v) override { Put(name, v); }
    void Visit(std::string_view name, float& v) override;
    void Visit(std::string_view name, std::string& v) override { Put(name, v); }
    void Visit(std::string_view name, Vector2& v) override;
    void Visit(std::string_view name, Vector3& v) override;
    void Visit(std::string_view name, Color& v) override;
    void Visit(std::string_view name, Cell& v) override;
    void Visit(std::string_view name, std::vector<std::string>& v) override { Put(name, v); }
    void Visit(std::string_view name, std::vector<int>& v) override { Put(name, v); }
    void Visit(std::string_view name, std::vector<float>& v) override;
    void Visit(std::string_view name, std::vector<Color>& v) override;
    void Visit(std::string_view name, std::vector<Vector3>& v) override;
    void Visit(std::string_view name, std::optional<std::vector<Vector3>>& v) override;
    void Visit(std::string_view name, std::map<std::string, bool>& v) override { Put(name, v); }
    void Visit(std::string_view name, std::map<std::string, int>& v) override { Put(name, v); }
    void Visit(std::string_view name, RefField& v) override;
    void Visit(std::string_view name, RefListField& v) override;
    void Visit(std::string_view name, AssetField& v) override;
    void Visit(std::string_view name, AssetListField& v) override;
    void Visit(std::string_view name, RecordField& v) override;
    void Visit(std::string_view name, RecordListField& v) override;

    static nlohmann::json Number(float v);
    static nlohmann::json ToJson(Vector3 v);
    static nlohmann::json ToJson(Color c);
    // The path of an object, "#Name" for a template, or null.
    static nlohmann::json PathOf(const GameObject* object);

private:
    template <class T>
    void Put(std::string_view name, const T& v) {
        fields[std::string(name)] = v;
    }
};

}  // namespace furrow
