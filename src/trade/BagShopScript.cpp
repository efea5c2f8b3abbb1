/*
 * Sells the next bigger bag and animates the payment. Waking lays the bag that matches the
 * player's bag size on the table, and opening the menu fills the prompt and checks the gold. A
 * purchase enlarges the bag at once but only sets a start and end total; the per-frame update then
 * counts the label down and stores the end total when the count is over. One flag spans that time
 * and holds off a second purchase and closing.
 */
#include "trade/BagShopScript.hpp"

#include "items/InventorySlots.hpp"
#include "items/NumberFormat.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/PlayerScript.hpp"
#include "trade/GoldCount.hpp"

namespace furrow {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void BagShopScript::Fields(FieldVisitor& v) {
    v("blueBag", blueBag);
    v("greenBag", greenBag);
    v("purplebag", purplebag);
    v("bagNo", bagNo);
    v("bagSpriteObj", bagSpriteObj);
    v("shopObj", shopObj);
    v("parentMenuObj", parentMenuObj);
    v("promptText", promptText);
    v("messageObj", messageObj);
    v("yesButton", yesButton);
    v("hasInitiatedTransaction", hasInitiatedTransaction);
    v("goldReductionQuantity", goldReductionQuantity);
    v("goldCountText", goldCountText);
    v("duration", duration);
    v("playerStartGold", playerStartGold);
    v("playerEndGold", playerEndGold);
    v("lerp", lerp);
    v("closeButton", closeButton);
}

void BagShopScript::Operations(OperationList& ops) {
    ops("BagBuyButton", this, &BagShopScript::BagBuyButton);
    ops("Close", this, &BagShopScript::Close);
}

void BagShopScript::Awake() {
    SetTable();
}

void BagShopScript::Update() {
    ReduceGoldCount();
}

// Matches the size exactly: 10 gives index 0 and 30 gives index 2, while 40 or an in-between 15
// gives none.
std::optional<int> BagShopScript::OfferFor(int inventorySize) {
    for (int i = 0; i < int(std::size(kOffers)); ++i)
        if (kOffers[i].offeredAtSize == inventorySize) return i;
    return std::nullopt;
}

const Sprite* BagShopScript::SpriteOf(int offer) const {
    // Listed in the order of kOffers, since the offer index picks from both; the index is not
    // checked here, so it must come from OfferFor.
    const Sprite* sprites[] = {blueBag, greenBag, purplebag};
    return sprites[offer];
}

void BagShopScript::SetTable() {
    const PlayerScript* player = InventorySlots::Player(GetScene());
    const std::optional<int> offer = player ? OfferFor(player->inventorySize) : std::nullopt;
    if (!offer) return;  // no bag on offer: the table stays as it is
    bagNo = *offer;
    if (GameObject* bag = bagSpriteObj.Get()) {
        if (auto* renderer = bag->GetComponent<SpriteRenderer>()) renderer->sprite = SpriteOf(*offer);
        bag->SetActive(true);
    }
    Show(shopObj, true);
}

std::optional<int> BagShopScript::OfferOnTable() const {
    const PlayerScript* player = InventorySlots::Player(GetScene());
    const std::optional<int> offer = player ? OfferFor(player->inventorySize) : std::nullopt;
    // After the blue bag is bought, size 20 gives offer 1 while bagNo is still 0, so nothing is on
    // sale until SetTable runs again.
    if (!offer || *offer != bagNo) return std::nullopt;
    return offer;
}

void BagShopScript::OpenBagMenu() {
    Show(parentMenuObj, true);
    // The close button goes during a count-down; a prompt opened again must have it back.
    if (!hasInitiatedTransaction) Show(closeButton, true);
    const PlayerScript* player = InventorySlots::Player(GetScene());
    const std::optional<int> offer = OfferOnTable();
    goldReductionQuantity = offer ? kOffers[*offer].price : 0;
    if (offer)
        if (Label* prompt = promptText.Get()) prompt->text = std::string(kOffers[*offer].prompt);
    if (player)
        if (Label* gold = goldCountText.Get()) gold->text = NumberFormat::N0(player->playerTotalGold);
    // Exactly the price is enough. With no offer this is false too, so the yes button hides, and
    // the message below also needs an offer to show.
    const bool affordable = offer && player && player->playerTotalGold >= goldReductionQuantity;
    Show(yesButton, affordable && !hasInitiatedTransaction);
    Show(messageObj, offer && !affordable);
}

void BagShopScript::BagBuyButton() {
    PlayerScript* player = InventorySlots::Player(GetScene());
    const std::optional<int> offer = OfferOnTable();
    // Only the bag on offer for the bag the player has, and only once: never a smaller bag again.
    if (!player || !offer || hasInitiatedTransaction || player->playerTotalGold < kOffers[*offer].price)
        return;
    // Refers to the constant table, so it stays valid after the new size below makes OfferOnTable
    // return none.
    const Offer& bag = kOffers[*offer];
    player->inventorySize = bag.newSize;
    if (Label* prompt = promptText.Get()) prompt->text = std::string(bag.confirmation);
    // Only ever grows the list, so no carried item is cut off.
    if (player->inventoryList.size() < size_t(bag.newSize)) player->inventoryList.resize(size_t(bag.newSize));
    Show(yesButton, false);
    Show(messageObj, false);
    hasInitiatedTransaction = true;
    goldReductionQuantity = bag.price;
    playerStartGold = player->playerTotalGold;
    // With 12,500 gold and the blue bag the end total is 2,500; playerTotalGold itself keeps
    // 12,500 until the count is over.
    playerEndGold = GoldCount::Add(playerStartGold, -int64_t(bag.price));
    SoundCue::Play(GetScene(), kBuySound);
}

void BagShopScript::ReduceGoldCount() {
    if (!hasInitiatedTransaction) return;
    Show(closeButton, false);
    lerp = GoldCount::Advance(lerp, GetEngine().time.deltaTime, duration);
    const int shown = GoldCount::Shown(playerStartGold, playerEndGold, lerp);
    if (Label* gold = goldCountText.Get()) gold->text = NumberFormat::N0(shown);
    // Halfway from 12,500 to 2,500 the label reads 7,500; the count ends at 2,500 or at full
    // progress.
    if (!GoldCount::IsOver(playerStartGold, playerEndGold, shown, lerp)) return;
    lerp = 0;
    // Cleared before Close, which returns at once while the flag is set; lerp is back at 0 so that
    // a later count starts from the beginning.
    hasInitiatedTransaction = false;
    if (PlayerScript* player = InventorySlots::Player(GetScene())) player->playerTotalGold = playerEndGold;
    Show(bagSpriteObj, false);
    Show(shopObj, false);
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) lms->SetBagIcons();
    Close();
    enabled = false;  // one bag a day: the next offer waits for tomorrow's table
}

void BagShopScript::Close() {
    if (hasInitiatedTransaction) return;
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) {
        lms->ActivatePermanentUI();
        lms->isPaused = false;
    }
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    Show(parentMenuObj, false);
}

}  // namespace furrow
