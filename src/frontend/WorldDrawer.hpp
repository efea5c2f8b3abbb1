#pragma once
// The world part of a frame: tile layers and sprites sorted by layer and order, the weather, the
// global light's tint and the point lights, as seen by the main camera.
#include <vector>

#include "frontend/DrawList.hpp"
#include "frontend/FxArt.hpp"
#include "frontend/ParticleView.hpp"
#include "frontend/TileChunkCache.hpp"
#include "frontend/WorldView.hpp"

namespace furrow {

class Scene;
class SpriteRenderer;
class Tilemap;
class Light2D;
class ParticleEffect;
struct Screen;

class WorldDrawer {
public:
    void Draw(const Scene& scene, const Screen& screen, DrawList& list);

    const TileChunkCache& chunks() const { return chunks_; }

private:
    struct Item {
        int layer;
        int order;
        size_t sequence;  // creation order breaks ties
        const SpriteRenderer* sprite;
        const Tilemap* map;
    };
    // One pass over the scene finds everything the world draws.
    void Collect(const Scene& scene);
    void AddSprite(const SpriteRenderer& renderer, const WorldView& view, std::vector<Quad>& out) const;
    void AddTilemap(const Tilemap& map, const WorldView& view, std::vector<Quad>& out);
    void AddLights(const WorldView& view, DrawList& list) const;
    // Covers what lies outside the camera's area with the background.
    void HideOutsideConfiner(const Scene& scene, const WorldView& view, DrawList& list) const;

    TileChunkCache chunks_;
    ParticleView particles_;
    FxArt art_;
    std::vector<Item> items_;
    std::vector<const Light2D*> lights_;
    std::vector<const ParticleEffect*> effects_;
    std::vector<TileChunkCache::Chunk> visible_;
};

}  // namespace furrow
