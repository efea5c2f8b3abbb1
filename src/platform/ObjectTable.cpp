/*
 * Hands out slots of a global vector as ids and reuses freed slots, last freed first. Unregister
 * raises the slot's version, so old ids stop matching in Resolve.
 */
#include "platform/ObjectTable.hpp"

#include <cassert>

namespace furrow {

std::vector<ObjectTable::Entry>& ObjectTable::Entries() {
    // Starts with one unused entry so that real indexes begin at 1.
    static std::vector<Entry> entries(1);
    return entries;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectId ObjectTable::Register(GameObject* object) {
    auto& entries = Entries();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = uint32_t(entries.size());
        entries.emplace_back();
    }
    entries[index].object = object;
    // If slot 1 was first given out as {1, 1} and then freed, its next object gets {1, 2}.
    return {index, entries[index].version};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& entries = Entries();
    assert(id.index > 0 && id.index < entries.size() && "unregistering an unknown object");
    Entry& entry = entries[id.index];
    assert(entry.version == id.version && "unregistering a stale id");
    entry.object = nullptr;
    ++entry.version;  // every handle to the old object now reads as empty
    FreeList().push_back(id.index);
}

}  // namespace furrow
