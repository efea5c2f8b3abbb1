#pragma once
// Sets a component's fields from JSON. Content loads in two passes: values first, then references
// (object paths, "#Template/Child" for templates), once every object exists.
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

    // Problems found, each naming the field.
    std::vector<std::string> errors;
    // Adds an error for every key of the JSON that no field of the component has.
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
    void Visit(std::string_view name, std::vector<Call>& v) override;
    void Visit(std::string_view name, RefField& v) override;
    void Visit(std::string_view name, RefListField& v) override;
    void Visit(std::string_view name, AssetField& v) override;
    void Visit(std::string_view name, AssetListField& v) override;

    // Parsers shared with other loaders; false when the JSON has the wrong shape.
    static bool Read(const nlohmann::json& j, float& v);
    static bool Read(const nlohmann::json& j, Vector3& v);
    static bool Read(const nlohmann::json& j, Color& c);

private:
    const nlohmann::json* Find(std::string_view name, Pass pass);
    void Fail(std::string_view name, const std::string& problem);
    GameObject* ResolveOrFail(std::string_view name, const nlohmann::json& j);

    const nlohmann::json& json_;
    Pass pass_;
    const Assets& assets_;
    Resolver resolve_;
    std::set<std::string, std::less<>> seen_;
};

}  // namespace furrow
