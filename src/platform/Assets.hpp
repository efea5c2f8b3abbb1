#pragma once
// Every data asset of the game by name: bitmaps, sprites, tiles, materials, sounds and animations.
// Assets live as long as the Assets object; everything else holds plain pointers to them.
#include <map>
#include <memory>
#include <string>

#include "platform/AnimationClip.hpp"
#include "platform/AnimatorController.hpp"
#include "platform/AudioClip.hpp"
#include "platform/Bitmap.hpp"
#include "platform/Material.hpp"
#include "platform/Sprite.hpp"
#include "platform/Tile.hpp"

namespace furrow {

template <class T>
class AssetTable {
public:
    // Adds or replaces the asset of that name; the returned pointer stays valid.
    T& Add(T asset) {
        auto& slot = items_[asset.name];
        if (!slot) slot = std::make_unique<T>();
        *slot = std::move(asset);
        return *slot;
    }
    const T* Find(const std::string& name) const {
        auto it = items_.find(name);
        return it == items_.end() ? nullptr : it->second.get();
    }
    const std::map<std::string, std::unique_ptr<T>>& All() const { return items_; }

private:
    std::map<std::string, std::unique_ptr<T>> items_;
};

class Assets {
public:
    AssetTable<Bitmap> bitmaps;
    AssetTable<Sprite> sprites;
    AssetTable<Tile> tiles;
    AssetTable<Material> materials;
    AssetTable<AudioClip> sounds;
    AssetTable<AnimationClip> clips;
    AssetTable<AnimatorController> controllers;
};

}  // namespace furrow
