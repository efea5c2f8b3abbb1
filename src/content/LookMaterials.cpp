/*
 * Sorts the sprites into materials by the part of their name after the last "@", and adds the
 * materials only when all sprites have been seen.
 */
#include "content/LookMaterials.hpp"

#include <map>

namespace furrow {

void LookMaterials::Build(Assets& assets) {
    std::map<std::string, Material> looks;
    for (const auto& [name, sprite] : assets.sprites.All()) {
        const size_t at = name.rfind('@');
        // Both sides of the "@" must be non-empty.
        if (at == std::string::npos || at == 0 || at + 1 == name.size()) continue;
        const Sprite* plain = assets.sprites.Find(name.substr(0, at));
        if (!plain) continue;  // a look of nothing draws nowhere
        Material& material = looks[name.substr(at + 1)];
        material.name = name.substr(at + 1);
        material.looks[plain] = sprite.get();
    }
    for (auto& [name, material] : looks) assets.materials.Add(std::move(material));
}

}  // namespace furrow
