#pragma once
// The bag table's offer of a bigger inventory bag, on the grandparent of the object tagged "BagTable"
// that the player taps. The bags come in a fixed order, one a day at most: blue (20 slots), green (30)
// and purple (40). Saying yes enlarges the bag at once and counts the shown gold down; when the count
// ends the gold is taken, the table empties and the prompt closes by itself.
#include <optional>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Label.hpp"
#include "platform/Ref.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class BagShopScript : public ComponentOf<BagShopScript> {
public:
    static constexpr std::string_view kClassName = "BagShopScript";
    static constexpr int kBuySound = 5;

    // One bag of the sequence: the bag size it is offered at and the size it gives.
    struct Offer {
        int offeredAtSize;
        int price;
        int newSize;
        std::string_view prompt;
        std::string_view confirmation;
    };
    static constexpr Offer kOffers[] = {
        {10, 10000, 20, "Buy Blue Bag (20 Slots) for 10,000 Gold ?", "Blue Bag purchased!"},
        {20, 50000, 30, "Buy Green Bag (30 Slots) for 50,000 Gold ?", "Green Bag purchased!"},
        {30, 100000, 40, "Buy Purple Bag (40 Slots) for 100,000 Gold ?", "Purple Bag purchased!"},
    };

    const Sprite* blueBag = nullptr;
    const Sprite* greenBag = nullptr;
    const Sprite* purplebag = nullptr;
    int bagNo = 0;                  // the bag on offer: 0 blue, 1 green, 2 purple
    Ref<GameObject> bagSpriteObj;   // the bag lying on the table
    Ref<GameObject> shopObj;        // the table's offer, shown while a bag is on offer
    Ref<GameObject> parentMenuObj;  // the prompt
    Ref<Label> promptText;
    Ref<GameObject> messageObj;  // shown instead of the yes button when the gold is short
    Ref<GameObject> yesButton;
    bool hasInitiatedTransaction = false;
    int goldReductionQuantity = 0;
    Ref<Label> goldCountText;
    float duration = 2.0f;
    int playerStartGold = 0;
    int playerEndGold = 0;
    float lerp = 0;
    Ref<GameObject> closeButton;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // SetTable.
    void Awake() override;
    // ReduceGoldCount.
    void Update() override;

    // The offer for a bag of `inventorySize` slots; none once the last bag is bought (or for a size
    // the sequence does not know).
    static std::optional<int> OfferFor(int inventorySize);
    // Lays the bag on offer on the table, or leaves the table empty when there is none.
    void SetTable();
    // Opens the yes/no prompt for the bag on offer; the caller pauses the level behind it.
    void OpenBagMenu();
    // Yes: the bag on offer, if it is still the one for the player's bag size.
    void BagBuyButton();
    // The gold count-down of a purchase; at its end the gold is taken and the prompt closes.
    void ReduceGoldCount();
    void Close();

private:
    const Sprite* SpriteOf(int offer) const;
    // The offer that is on the table now and still fits the player's bag; none otherwise.
    std::optional<int> OfferOnTable() const;
};

}  // namespace furrow
