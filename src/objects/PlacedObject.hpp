#pragma once
// What a thing the player places on the farm (a torch, a cauldron, a brewing barrel) shares: it
// takes its cell on the player's and the other walkers' maps while it stands, and the pick takes it
// up again, throwing its inventory item out and freeing the cell. The components that own one show
// its fields among their own.
#include "platform/FieldVisitor.hpp"
#include "platform/Ref.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

class GameObject;
class InteractScript;

class PlacedObject {
public:
    const Tile* nonWalkableTile = nullptr;     // marks the cell on the player's map
    const Tile* nonWalkableNPCTile = nullptr;  // and on the other walkers' map
    Ref<Tilemap> walkableMap;
    Ref<Tilemap> npcWalkableMap;

    void Fields(FieldVisitor& v);

    // Finds the level's walkable maps when the data gave none, then marks the object's cell.
    void PlaceTileOnWalkableMap(const GameObject& self);
    // Clears the object's cell on both maps.
    void DestroyTileonWalkableMap(const GameObject& self);
    // The pick's strike, once `interact` allows it: throws a copy of `item` out around the object,
    // frees the cell and destroys the object. Answers whether it was taken up.
    bool Interact(GameObject& self, InteractScript* interact, const GameObject* item);
    // Launches an item from the object to land around it.
    static void SetBezierCurve(const GameObject& self, GameObject& created);
};

}  // namespace furrow
