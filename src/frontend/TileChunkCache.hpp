#pragma once
// Tile layers drawn ahead of time into chunk pictures of 32 × 32 cells, so a frame draws a few large
// quads instead of every cell. A chunk is drawn again only when its own cells (or the map's colour or
// material) changed; the map's revision tells when to look.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "frontend/DrawList.hpp"
#include "platform/ObjectTable.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

class TileChunkCache {
public:
    static constexpr int kChunkCells = 32;

    struct Chunk {
        TextureRef texture;
        Rect world;  // the chunk's cells, in world units
    };

    // The non-empty chunks of the map that overlap `view` (world units), drawn if needed.
    void Visible(const Tilemap& map, ObjectId owner, const Rect& view, std::vector<Chunk>& out);
    // Forgets chunks nobody looked at for a while.
    void EndFrame();

    size_t chunkCount() const { return entries_.size(); }
    // How many chunks were drawn so far (for tests of the cache).
    uint64_t bakeCount() const { return bakes_; }

private:
    struct Entry {
        uint64_t revision = ~0ull;
        Color color{};
        const Material* material = nullptr;
        std::vector<const Tile*> cells;  // the chunk's cells and a ring around it
        Bitmap bitmap;
        uint64_t key = 0;
        bool empty = true;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<uint32_t, uint32_t, int, int>;

    Entry& Refresh(const Tilemap& map, Key key, int cx, int cy);
    static std::vector<const Tile*> ReadCells(const Tilemap& map, int cx, int cy);
    void Bake(const Tilemap& map, Entry& entry);

    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t bakes_ = 0;
};

}  // namespace furrow
