#pragma once
// A fish-trap spot on the pier (tagged "FishTrapObject"). Its state is one of "Empty" (no trap),
// "Placed" (a trap without bait), "Paste", "Maggot", "Worm" (baited), "Full1", "Full2", "Full3" (holding
// a catch of the basic, medium or rare fish). The player sets a trap on an empty spot and baits it; the
// night fills a baited trap with the catch its bait draws, and the player takes one fish out of a full
// trap, which is left set for new bait. A set trap without bait can be taken up with the pick.
//
// Every tick it shows the picture of its state; a free spot shows its marker only while the player is
// on the pier, so it can be found there and does not clutter the pond otherwise.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class PierParent;

class FishTrapScript : public ComponentOf<FishTrapScript> {
public:
    static constexpr std::string_view kClassName = "FishTrapScript";
    static constexpr const char* kTag = "FishTrapObject";
    // The display indices of statusSprites.
    static constexpr size_t kSpotIndex = 0;    // a free spot while the player is on the pier
    static constexpr size_t kFullIndex = 5;    // any catch
    static constexpr size_t kHiddenIndex = 6;  // a free spot seen from afar, or a state nobody knows
    // The catch roll runs 1 to 11 and the second roll 1 to 4; see CatchIndex.
    static constexpr int kCatchRollEnd = 12;
    static constexpr int kRareRollEnd = 5;

    Ref<PierParent> pParent;                   // the pier area the spot belongs to
    std::vector<const Sprite*> statusSprites;  // by display index
    std::string currentStatus = "Empty";
    Ref<GameObject> fishTrapTemplate;  // the trap item given back when the trap is taken up
    // The catch lists, each from the most common fish (index 0) to the rarest (index 3).
    std::vector<Ref<GameObject>> basicFishes;
    std::vector<Ref<GameObject>> mediumFishes;
    std::vector<Ref<GameObject>> rareFishes;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    // Shows the picture of the current state; every tick.
    void SetSprites();
    // Shows statusSprites[index]; an index past the list's end leaves the picture as it is.
    void SetSpriteOfFishTrap(size_t index);
    // Throws the trap item back to the player and frees the spot; the pick calls it on a set trap.
    void RemoveFishTrap();
    // Throws one fish of the catch to the player and leaves the trap set for new bait; the player's
    // harvest calls it. Only a full trap gives a fish, so a second harvest event gives nothing.
    void HarvestFishes();
    // Launches an item from the trap to land around the player.
    void SetBezierCurve(GameObject& created) const;

    // The display index of a state, for a player on the pier or away from it.
    static size_t DisplayIndex(std::string_view status, bool playerOnPier);
    // The index in a catch list that the two rolls give: 1 to 4 the commonest fish, 5 to 7 the next,
    // 8 and 9 the third, 10 the rarest only when the second roll is 1, and 11 the commonest again.
    static size_t CatchIndex(int catchRoll, int rareRoll);
    static bool IsFull(std::string_view status);

private:
    const std::vector<Ref<GameObject>>& CatchList() const;
    // Makes a copy of the item at the trap and throws it to the player.
    void ThrowToPlayer(const GameObject& item);
};

}  // namespace furrow
