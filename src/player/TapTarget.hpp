#pragma once
// What the tap decision and the arrival ask about the target cell (the walkable-map cell that was
// tapped, with its centre P) and about what the player holds. Every question looks afresh, so an
// arrival step sees what the steps before it changed.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/GameObject.hpp"
#include "platform/Math.hpp"

namespace furrow {

class InventoryItemDescription;
class PlayerScript;

class TapTarget {
public:
    TapTarget(const PlayerScript& player, Vector3 centre) : player_(player), centre_(centre) {}

    Vector3 Centre() const { return centre_; }

    // The walkable map holds no tile on the cell.
    bool IsFree() const;
    // The non-farmable map holds no tile on the cell.
    bool IsFarmable() const;
    // Nothing but the player and untagged objects stands at P.
    bool IsClear() const;
    // Nothing but the player, untagged objects and objects tagged `tag` stands at P.
    bool IsClearBut(const std::string& tag) const;
    // P is not where the player stands.
    bool IsAway() const;
    // The player stands on the cell, within a quarter of a unit of P.
    bool IsNear() const;
    bool IsOnFarm() const;
    // The first crop at P may be harvested now.
    bool IsRipe() const;

    bool Has(const std::string& tag) const;
    // The first object at P with that tag, or null.
    GameObject* First(const std::string& tag) const;
    // The component T of the first object at P with that tag, or null.
    template <class T>
    T* FirstWith(const std::string& tag) const {
        GameObject* object = First(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The equipped item's name and type, "null" when nothing is equipped.
    std::string Name() const;
    std::string Type() const;
    bool Holds(std::initializer_list<std::string_view> types) const;
    // The record of the equipped stack, or null when the index lies beyond the list or the slot is empty.
    InventoryItemDescription* EquippedStack() const;

private:
    const PlayerScript& player_;
    Vector3 centre_;
};

}  // namespace furrow
