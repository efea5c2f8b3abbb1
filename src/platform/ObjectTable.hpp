#pragma once
// Ids with an index and a version, so a handle can tell that its object is gone.
#include <cstdint>
#include <vector>

namespace furrow {

class GameObject;

struct ObjectId {
    uint32_t index = 0;  // 0 is never used: a default id is empty
    uint32_t version = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

// The table of every live object. The game runs on one thread, so the table is global.
class ObjectTable {
public:
    static ObjectId Register(GameObject* object);
    static void Unregister(ObjectId id);
    // The object for the id, or null once it has been destroyed.
    static GameObject* Resolve(ObjectId id) {
        auto& e = Entries();
        if (id.index == 0 || id.index >= e.size()) return nullptr;
        const Entry& entry = e[id.index];
        return entry.version == id.version ? entry.object : nullptr;
    }

private:
    struct Entry {
        GameObject* object = nullptr;
        uint32_t version = 1;
    };
    static std::vector<Entry>& Entries();
    static std::vector<uint32_t>& FreeList();
};

}  // namespace furrow
