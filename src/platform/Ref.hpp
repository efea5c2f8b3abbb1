#pragma once
// A handle to an object or to one of its components that reads as empty once the object is destroyed.
// Keep a Ref across frames; raw pointers never outlive the call that obtained them.
#include <cassert>
#include <type_traits>

#include "platform/ObjectTable.hpp"

namespace furrow {

class GameObject;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Set(target); }  // NOLINT: a pointer converts to its handle

    T* Get() const { return ObjectTable::Resolve(id_) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing an empty reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* Object() const { return ObjectTable::Resolve(id_); }
    ObjectId id() const { return id_; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U = T>
    void Set(U* target) {
        if (!target) return;
        ptr_ = target;
        if constexpr (std::is_same_v<U, GameObject>)
            id_ = target->id();
        else
            id_ = target->gameObject().id();
    }

    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace furrow
