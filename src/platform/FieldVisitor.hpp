#pragma once
// Each component declares its public fields once, in Fields(FieldVisitor&). That one list drives
// loading content from JSON, copying objects (references into the copied tree are remapped) and the
// state dump. A visitor sees every field by name and kind. A record (any type with its own
// `void Fields(FieldVisitor&)`, such as one entry of a harvest list) is a field too, alone or in a
// list; visitors descend into its fields. A record may also have `std::string Problem() const`, for
// what no single field can say (a call without an operation), which loading reports.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"

namespace furrow {

class GameObject;
class Assets;

// A reference to an object or to a component of a kind, seen without its type.
class RefField {
public:
    virtual ~RefField() = default;
    virtual GameObject* Target() const = 0;
    // Points the reference at the object (or its component of the field's kind); false if it has none.
    virtual bool Assign(GameObject* object) = 0;
};

class RefListField {
public:
    virtual ~RefListField() = default;
    virtual size_t Size() const = 0;
    virtual GameObject* Target(size_t i) const = 0;
    virtual void Resize(size_t n) = 0;
    virtual bool Assign(size_t i, GameObject* object) = 0;
};

// A reference to a named data asset (sprite, tile, sound, animator controller).
class AssetField {
public:
    virtual ~AssetField() = default;
    virtual std::string Name() const = 0;  // empty for none
    virtual bool Assign(const Assets& assets, const std::string& name) = 0;
};

class AssetListField {
public:
    virtual ~AssetListField() = default;
    virtual size_t Size() const = 0;
    virtual std::string Name(size_t i) const = 0;
    virtual void Resize(size_t n) = 0;
    virtual bool Assign(size_t i, const Assets& assets, const std::string& name) = 0;
};

class FieldVisitor;

// A record seen without its type: it shows its own fields to a visitor.
class RecordField {
public:
    virtual ~RecordField() = default;
    virtual void Fields(FieldVisitor& v) = 0;
    // What makes the record unusable as a whole, once its values are read; empty when nothing does.
    virtual std::string Problem() const = 0;
};

class RecordListField {
public:
    virtual ~RecordListField() = default;
    virtual size_t Size() const = 0;
    // New entries are default records; entries before `n` keep their values.
    virtual void Resize(size_t n) = 0;
    virtual void Fields(size_t i, FieldVisitor& v) = 0;
    virtual std::string Problem(size_t i) const = 0;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector2& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, Cell& value) = 0;
    virtual void Visit(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void Visit(std::string_view name, std::vector<int>& value) = 0;
    virtual void Visit(std::string_view name, std::vector<float>& value) = 0;
    virtual void Visit(std::string_view name, std::vector<Color>& value) = 0;
    virtual void Visit(std::string_view name, std::vector<Vector3>& value) = 0;
    virtual void Visit(std::string_view name, std::optional<std::vector<Vector3>>& value) = 0;
    virtual void Visit(std::string_view name, std::map<std::string, bool>& value) = 0;
    virtual void Visit(std::string_view name, std::map<std::string, int>& value) = 0;
    virtual void Visit(std::string_view name, RefField& value) = 0;
    virtual void Visit(std::string_view name, RefListField& value) = 0;
    virtual void Visit(std::string_view name, AssetField& value) = 0;
    virtual void Visit(std::string_view name, AssetListField& value) = 0;
    virtual void Visit(std::string_view name, RecordField& value) = 0;
    virtual void Visit(std::string_view name, RecordListField& value) = 0;

    // Components write v("name", field) for every kind, including references and assets.
    template <class T>
    void operator()(std::string_view name, T& value);
};

// A visitor that ignores every field but descends into records, so one that overrides only the
// kinds it cares about (references, say) reaches those nested in records too.
class FieldVisitorBase : public FieldVisitor {
public:
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vector2&) override {}
    void Visit(std::string_view, Vector3&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, Cell&) override {}
    void Visit(std::string_view, std::vector<std::string>&) override {}
    void Visit(std::string_view, std::vector<int>&) override {}
    void Visit(std::string_view, std::vector<float>&) override {}
    void Visit(std::string_view, std::vector<Color>&) override {}
    void Visit(std::string_view, std::vector<Vector3>&) override {}
    void Visit(std::string_view, std::optional<std::vector<Vector3>>&) override {}
    void Visit(std::string_view, std::map<std::string, bool>&) override {}
    void Visit(std::string_view, std::map<std::string, int>&) override {}
    void Visit(std::string_view, RefField&) override {}
    void Visit(std::string_view, RefListField&) override {}
    void Visit(std::string_view, AssetField&) override {}
    void Visit(std::string_view, AssetListField&) override {}
    void Visit(std::string_view, RecordField& record) override { record.Fields(*this); }
    void Visit(std::string_view, RecordListField& list) override {
        for (size_t i = 0; i < list.Size(); ++i) list.Fields(i, *this);
    }
};

}  // namespace furrow
