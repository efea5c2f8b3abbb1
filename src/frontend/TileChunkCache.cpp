/*
 * Paints a tilemap in square chunks and keeps the pictures between frames. Visible finds the
 * chunks under the view, Refresh decides whether a kept picture still holds, and Bake repaints it
 * from the cells ReadCells collected. Looking at a chunk stamps it with the frame number, which
 * EndFrame advances before it drops entries unused for too long.
 */
#include "frontend/TileChunkCache.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/BitmapPainter.hpp"
#include "frontend/WorldView.hpp"

namespace furrow {

namespace {
// A sprite that reaches further than this many cells into a neighbouring chunk would be cut off at
// the seam.
constexpr int kRing = 1;                // neighbour cells whose sprites may reach into a chunk
constexpr uint64_t kForgetAfter = 300;  // frames

int CellPixels(float size) {
    return std::max(1, int(std::lround(size * WorldView::kArtPixelsPerUnit)));
}
}  // namespace

std::vector<const Tile*> TileChunkCache::ReadCells(const Tilemap& map, int cx, int cy) {
    const BoundsInt& b = map.cellBounds();
    // The block starts one ring before the chunk's first cell, so index kRing is the chunk's own
    // first column or row.
    const int x0 = b.position.x + cx * kChunkCells - kRing, y0 = b.position.y + cy * kChunkCells - kRing;
    const int n = kChunkCells + 2 * kRing;
    std::vector<const Tile*> cells(size_t(n) * size_t(n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            cells[size_t(y) * size_t(n) + size_t(x)] = map.GetTile({x0 + x, y0 + y, 0});
    return cells;
}

void TileChunkCache::Bake(const Tilemap& map, Entry& entry) {
    const int cellW = CellPixels(map.cellSize.x), cellH = CellPixels(map.cellSize.y);
    entry.bitmap = BitmapPainter::Blank("chunk", cellW * kChunkCells, cellH * kChunkCells);
    // A repainted picture gets a new key, so it cannot be mistaken for the one it replaces.
    entry.key = TextureRef::NewKey();
    entry.empty = true;
    const int n = kChunkCells + 2 * kRing;
    // Rows from the top down, so a sprite taller than its cell covers the row above it.
    for (int row = n - 1; row >= 0; --row)
        for (int col = 0; col < n; ++col) {
            const Tile* tile = entry.cells[size_t(row) * size_t(n) + size_t(col)];
            if (!tile || !tile->sprite) continue;
            const Sprite& s = *(map.material ? map.material->Look(tile->sprite) : tile->sprite);
            // Sprites of different density come out at one art scale: half the pixels per unit is
            // drawn twice as large. The lower limit prevents a division by zero.
            const float scale = WorldView::kArtPixelsPerUnit / std::max(s.pixelsPerUnit, 0.01f);
            const int w = int(std::lround(float(s.width) * scale)),
                      h = int(std::lround(float(s.height) * scale));
            // The sprite's pivot sits on the cell's centre.
            const float centerX = (float(col - kRing) + 0.5f) * float(cellW);
            // Cell rows count upwards and bitmap rows downwards, hence the subtraction. With cells
            // 16 high, row 1 is the chunk's lowest and its centre lies 8 pixels above the bottom
            // edge; ring row 0 lies 8 below it.
            const float centerY = float(kChunkCells * cellH) - (float(row - kRing) + 0.5f) * float(cellH);
            const int x = int(std::lround(centerX - s.pivot.x * float(w)));
            // The pivot is measured from the sprite's bottom, so its distance from the top is 1 -
            // pivot.y.
            const int y = int(std::lround(centerY - (1 - s.pivot.y) * float(h)));
            BitmapPainter::DrawSprite(entry.bitmap, s, x, y, w, h,
                                      Color{tile->color.r * map.color.r, tile->color.g * map.color.g,
                                            tile->color.b * map.color.b, tile->color.a * map.color.a});
            entry.empty = false;
        }
    ++bakes_;
}

TileChunkCache::Entry& TileChunkCache::Refresh(const Tilemap& map, Key key, int cx, int cy) {
    Entry& e = entries_[key];
    e.lastUsed = frame_;
    const bool sameLook = e.color == map.color && e.material == map.material;
    if (e.revision == map.revision() && sameLook) return e;
    std::vector<const Tile*> cells = ReadCells(map, cx, cy);
    // The revision belongs to the whole map, so a change elsewhere also leads here; comparing the
    // cells saves a repaint. An entry whose revision is ~0 is always baked, even if its cells
    // match.
    const bool same = e.revision != ~0ull && sameLook && cells == e.cells;
    // Stored even when nothing is repainted, so the next call can return early without reading the
    // cells.
    e.revision = map.revision();
    e.color = map.color;
    e.material = map.material;
    if (same) return e;
    e.cells = std::move(cells);
    Bake(map, e);
    return e;
}

void TileChunkCache::Visible(const Tilemap& map, ObjectId owner, const Rect& view, std::vector<Chunk>& out) {
    const BoundsInt& b = map.cellBounds();
    if (b.size.x <= 0 || b.size.y <= 0 || map.cellSize.x <= 0 || map.cellSize.y <= 0) return;
    const float chunkW = map.cellSize.x * kChunkCells, chunkH = map.cellSize.y * kChunkCells;
    const float baseX = map.origin.x + float(b.position.x) * map.cellSize.x;
    const float baseY = map.origin.y + float(b.position.y) * map.cellSize.y;
    // Rounded up, so a last chunk that is only partly filled still counts.
    const int chunksX = (b.size.x + kChunkCells - 1) / kChunkCells,
              chunksY = (b.size.y + kChunkCells - 1) / kChunkCells;
    // Floor rounds towards the lower chunk for negative distances too. A view beside the map
    // leaves the first index above the last, and the loops do not run.
    const int cx0 = std::max(0, int(std::floor((view.xMin - baseX) / chunkW)));
    const int cy0 = std::max(0, int(std::floor((view.yMin - baseY) / chunkH)));
    const int cx1 = std::min(chunksX - 1, int(std::floor((view.xMax - baseX) / chunkW)));
    const int cy1 = std::min(chunksY - 1, int(std::floor((view.yMax - baseY) / chunkH)));
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const Rect world{baseX + float(cx) * chunkW, baseY + float(cy) * chunkH,
                             baseX + float(cx + 1) * chunkW, baseY + float(cy + 1) * chunkH};
            if (!world.Overlaps(view)) continue;
            // The version is part of the key, so owners that share an index but differ in version
            // never share a picture.
            const Entry& e = Refresh(map, {owner.index, owner.version, cx, cy}, cx, cy);
            // Empty chunks stay cached but are not drawn. The others point at the cached bitmap,
            // which the cache still owns.
            if (!e.empty) out.push_back({{e.key, &e.bitmap}, world});
        }
}

void TileChunkCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kForgetAfter; });
}

}  // namespace furrow
