/*
 * Keeps one sorted list per looked-up component type, as two parallel vectors in which the same
 * position describes the same component. The first lookup of a type fills its list from the
 * scene's objects; from then on Add and Remove are the only things that change it, so both must be
 * told of every change.
 */
#include "platform/ComponentIndex.hpp"

#include <algorithm>
#include <unordered_set>

#include "platform/GameObject.hpp"

namespace furrow {

const std::vector<Component*>& ComponentIndex::ListFor(std::type_index type, Test test,
                                                       const Objects& objects) {
    auto [entry, added] = kinds_.try_emplace(type, Kind{test, {}, {}});
    Kind& kind = entry->second;
    // The walk appends without sorting, so `objects` must already stand in ascending creation
    // serial for the binary search in Add to work.
    if (added)
        for (const auto& o : objects)
            for (size_t k = 0; k < o->components().size(); ++k)
                if (test(*o->components()[k])) {
                    kind.orders.push_back({o->creationSerial(), uint32_t(k)});
                    kind.members.push_back(o->components()[k].get());
                }
    return kind.members;
}

void ComponentIndex::Add(Component& component, CreationOrder order) {
    for (auto& [type, kind] : kinds_) {
        if (!kind.test(component)) continue;
        // Mostly an append: only a component added to an older object lands before the end.
        const auto at = std::upper_bound(kind.orders.begin(), kind.orders.end(), order);
        // Members go first because `at` points into `orders`, and inserting there would invalidate
        // it before its offset is taken.
        kind.members.insert(kind.members.begin() + (at - kind.orders.begin()), &component);
        kind.orders.insert(at, order);
    }
}

void ComponentIndex::Remove(const std::vector<GameObject*>& removed) {
    // The test below dereferences these pointers, so the objects must still be alive during this
    // call.
    std::unordered_set<const Component*> gone;
    for (const GameObject* o : removed)
        for (const auto& c : o->components()) gone.insert(c.get());
    for (auto& entry : kinds_) {
        Kind& kind = entry.second;
        // Only the kinds that lose a member are compacted; the rest keep their lists untouched.
        if (std::none_of(gone.begin(), gone.end(), [&](const Component* c) { return kind.test(*c); }))
            continue;
        // Survivors slide down in order: with the second of three gone, the third moves to
        // position 1 and both vectors shrink to 2.
        size_t kept = 0;
        for (size_t i = 0; i < kind.members.size(); ++i)
            if (!gone.contains(kind.members[i])) {
                kind.members[kept] = kind.members[i];
                kind.orders[kept] = kind.orders[i];
                ++kept;
            }
        kind.members.resize(kept);
        kind.orders.resize(kept);
    }
}

}  // namespace furrow
