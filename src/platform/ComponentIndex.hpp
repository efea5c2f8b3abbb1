#pragma once
// The components of a scene's objects by kind, each kind in creation order, so a lookup by type costs
// what it returns instead of a walk over every component. A kind's list is made at its first lookup
// (one walk) and kept current from then on as components are attached and their objects removed.
// Enabled and active flags are left to the caller: they change freely and cost little to test.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.hpp"
#include "platform/CreationOrder.hpp"

namespace furrow {

class GameObject;

class ComponentIndex {
public:
    using Objects = std::vector<std::unique_ptr<GameObject>>;

    // Every component of kind T or of a kind derived from it on `objects` (the scene's objects, which
    // make the list at its first lookup), enabled or not.
    template <class T>
    const std::vector<Component*>& OfType(const Objects& objects) {
        return ListFor(typeid(T), &IsA<T>, objects);
    }
    // A component just attached to a scene object (not a template).
    void Add(Component& component, CreationOrder order);
    // Drops the components of objects that are being removed from the scene.
    void Remove(const std::vector<GameObject*>& removed);

private:
    using Test = bool (*)(const Component&);
    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    struct Kind {
        Test test;
        std::vector<CreationOrder> orders;  // beside `members`, so a lookup hands out `members` as it is
        std::vector<Component*> members;
    };
    const std::vector<Component*>& ListFor(std::type_index type, Test test, const Objects& objects);

    std::unordered_map<std::type_index, Kind> kinds_;
};

}  // namespace furrow
