/*
 * Routes each typed field of a component or record to the matching FieldVisitor overload. The call
 * operator at the end picks a branch from the field's type at compile time and wraps the field in
 * a small adapter that holds a reference to it. What the visitor assigns through the adapter
 * therefore lands directly in the component, while names and game objects stand in for the typed
 * pointers.
 */
#pragma once
// Lets components write v("field", x) for references, assets and records too: these adapters present
// a typed Ref<T>, asset pointer or record to a FieldVisitor through the untyped field interfaces.
#include <concepts>
#include <type_traits>

#include "platform/Assets.hpp"
#include "platform/FieldVisitor.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

// Generic in the object type so it compiles before GameObject is complete.
template <class T, class G>
T* ComponentOfKind(G* object) {
    // Null passes through as null, which lets the adapters tell a cleared reference from an object
    // that lacks the wanted component.
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, G>)
        return object;
    else
        return object->template GetComponent<T>();
}

template <class T>
class RefAdapter final : public RefField {
public:
    explicit RefAdapter(Ref<T>& ref) : ref_(ref) {}
    GameObject* Target() const override { return ref_.Object(); }
    // Clearing with null succeeds. An object without a T returns false, and the old reference is
    // gone by then: a Ref<Button> given an object with no Button ends up empty.
    bool Assign(GameObject* object) override {
        T* target = ComponentOfKind<T>(object);
        ref_ = Ref<T>(target);
        return target || !object;
    }

private:
    Ref<T>& ref_;
};

template <class T>
class RefListAdapter final : public RefListField {
public:
    explicit RefListAdapter(std::vector<Ref<T>>& list) : list_(list) {}
    size_t Size() const override { return list_.size(); }
    GameObject* Target(size_t i) const override { return list_[i].Object(); }
    // Slots must exist before they are assigned, because Assign and Target index the list without
    // a bounds check. Shrinking drops the references at the end.
    void Resize(size_t n) override { list_.resize(n); }
    bool Assign(size_t i, GameObject* object) override {
        T* target = ComponentOfKind<T>(object);
        list_[i] = Ref<T>(target);
        return target || !object;
    }

private:
    std::vector<Ref<T>>& list_;
};

// The pointer parameter of these overloads is unnamed and never read; only its type selects the
// table, so passing a null asset pointer is fine. A new asset type needs an overload here before
// its fields compile.
inline const AssetTable<Sprite>& TableOf(const Assets& a, const Sprite*) {
    return a.sprites;
}
inline const AssetTable<Tile>& TableOf(const Assets& a, const Tile*) {
    return a.tiles;
}
inline const AssetTable<Material>& TableOf(const Assets& a, const Material*) {
    return a.materials;
}
inline const AssetTable<AudioClip>& TableOf(const Assets& a, const AudioClip*) {
    return a.sounds;
}
inline const AssetTable<AnimatorController>& TableOf(const Assets& a, const AnimatorController*) {
    return a.controllers;
}

template <class T>
class AssetAdapter final : public AssetField {
public:
    // The reference is to the pointer itself, so Assign can repoint the component's field. It
    // binds only to pointers to const, which is how asset fields have to be declared.
    explicit AssetAdapter(const T*& asset) : asset_(asset) {}
    std::string Name() const override { return asset_ ? asset_->name : std::string(); }
    bool Assign(const Assets& assets, const std::string& name) override {
        // An empty name clears the field and counts as success. Any other name replaces the old
        // asset even when the lookup yields null, and only that case returns false.
        asset_ = name.empty() ? nullptr : TableOf(assets, asset_).Find(name);
        return asset_ || name.empty();
    }

private:
    const T*& asset_;
};

template <class T>
class AssetListAdapter final : public AssetListField {
public:
    explicit AssetListAdapter(std::vector<const T*>& list) : list_(list) {}
    size_t Size() const override { return list_.size(); }
    std::string Name(size_t i) const override { return list_[i] ? list_[i]->name : std::string(); }
    // Added slots start as null, which Name reports as an empty string.
    void Resize(size_t n) override { list_.resize(n, nullptr); }
    bool Assign(size_t i, const Assets& assets, const std::string& name) override {
        list_[i] = name.empty() ? nullptr : TableOf(assets, list_[i]).Find(name);
        return list_[i] || name.empty();
    }

private:
    std::vector<const T*>& list_;
};

// A record: a plain type that lists its own fields the way a component does.
template <class T>
concept Record = std::is_class_v<T> && requires(T& record, FieldVisitor& v) {
    { record.Fields(v) } -> std::same_as<void>;
};

template <Record T>
std::string ProblemOf(const T& record) {
    // Problem is optional for a record: a type without a suitable one compiles all the same and
    // reports an empty text.
    if constexpr (requires {
                      { record.Problem() } -> std::convertible_to<std::string>;
                  })
        return record.Problem();
    else
        return {};
}

template <Record T>
class RecordAdapter final : public RecordField {
public:
    explicit RecordAdapter(T& record) : record_(record) {}
    void Fields(FieldVisitor& v) override { record_.Fields(v); }
    std::string Problem() const override { return ProblemOf(record_); }

private:
    T& record_;
};

template <Record T>
class RecordListAdapter final : public RecordListField {
public:
    explicit RecordListAdapter(std::vector<T>& list) : list_(list) {}
    size_t Size() const override { return list_.size(); }
    // Growing default-constructs the new records, so T needs a default constructor. It may also
    // move the existing ones, so references to them must not be kept across a resize.
    void Resize(size_t n) override { list_.resize(n); }
    void Fields(size_t i, FieldVisitor& v) override { list_[i].Fields(v); }
    std::string Problem(size_t i) const override { return ProblemOf(list_[i]); }

private:
    std::vector<T>& list_;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};
template <class T>
struct IsAssetList : std::false_type {};
template <class T>
struct IsAssetList<std::vector<const T*>> : std::true_type {};

// Matches only vectors whose element is a Record; vectors of other types, such as numbers, fall
// through to the plain Visit at the end of the call operator.
template <class T>
struct IsRecordList : std::false_type {};
template <Record T>
struct IsRecordList<std::vector<T>> : std::true_type {};

// The adapters below are locals of this call, so a visitor must finish with one before its Visit
// returns and must not store its address.
template <class T>
void FieldVisitor::operator()(std::string_view name, T& value) {
    if constexpr (IsRef<T>::value) {
        RefAdapter adapter(value);
        Visit(name, static_cast<RefField&>(adapter));
    } else if constexpr (IsRefList<T>::value) {
        RefListAdapter adapter(value);
        Visit(name, static_cast<RefListField&>(adapter));
    } else if constexpr (std::is_pointer_v<T>) {
        AssetAdapter adapter(value);
        Visit(name, static_cast<AssetField&>(adapter));
    } else if constexpr (IsAssetList<T>::value) {
        AssetListAdapter adapter(value);
        Visit(name, static_cast<AssetListField&>(adapter));
    } else if constexpr (Record<T>) {
        RecordAdapter adapter(value);
        Visit(name, static_cast<RecordField&>(adapter));
    } else if constexpr (IsRecordList<T>::value) {
        RecordListAdapter adapter(value);
        Visit(name, static_cast<RecordListField&>(adapter));
    } else if constexpr (std::is_enum_v<T>) {
        // An enum travels as an int copy, so the result has to be cast back. A visitor that sets
        // `raw` to 2 leaves the field at T(2); one that only reads writes the same value again.
        int raw = int(value);
        Visit(name, raw);
        value = T(raw);
    } else {
        // What remains goes to the visitor by reference, so a field type that no Visit overload
        // accepts stops the build here.
        Visit(name, value);
    }
}

}  // namespace furrow
