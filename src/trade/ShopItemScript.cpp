/*
 * Carries a shop visit from choosing an entry to paying for it. currentItem picks the stock entry,
 * and SetItems draws it and sets the slider's top from CalculateMaxItemsPurchasable, which Buy
 * asks again before it moves anything. Buy changes the bag at once but for the gold only stores a
 * start and an end value; later Update calls run the count until ReduceGoldCount writes the end
 * value to the player. hasInitiatedTransaction spans that time and holds off selecting, buying,
 * closing and the sunset shutdown. After shopDataAssets changes, ResetTheShop has to run, since
 * Update does not redraw the stock cells.
 */
#include "trade/ShopItemScript.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/InventorySlots.hpp"
#include "items/ItemStacks.hpp"
#include "items/NumberFormat.hpp"
#include "items/SoundCue.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "trade/DisplayName.hpp"
#include "trade/GoldCount.hpp"

namespace furrow {

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A triangle wave between 0 and 1 with a period of 2 / rate seconds.
float PingPong(double seconds, double rate) {
    return float(1 - std::abs(std::fmod(seconds * rate, 2.0) - 1));
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->text = text;
}

// Drops the fraction, so a slider at 2.7 counts as 2 units, and a missing slider counts as 0.
int SliderUnits(const Slider* slider) {
    return slider ? int(slider->value) : 0;
}

void SetAlpha(const Ref<Image>& cost, float alpha) {
    if (const Image* image = cost.Get())
        if (auto* group = image->gameObject().GetComponent<CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

void ShopItemScript::Fields(FieldVisitor& v) {
    v("inventoryText", inventoryText);
    v("inventoryCountText", inventoryCountText);
    v("inventoryTxtGroup", inventoryTxtGroup);
    v("containerTransform", containerTransform);
    v("itemDescriptionText", itemDescriptionText);
    v("costImageList", costImageList);
    v("costQuantList", costQuantList);
    v("sliderObject", sliderObject);
    v("sliderTextRegion", sliderTextRegion);
    v("shopCellBG", shopCellBG);
    v("shopCellSelector", shopCellSelector);
    v("buyQuantity", buyQuantity);
    v("buyQuantSlider", buyQuantSlider);
    v("buyButtonTextObject", buyButtonTextObject);
    v("buyButtonObject", buyButtonObject);
    v("buyTextYScaler", buyTextYScaler);
    v("itemButtons", itemButtons);
    v("shopDataAssets", shopDataAssets);
    v("currentItem", currentItem);
    v("hasInitiatedTransaction", hasInitiatedTransaction);
    v("goldReductionQuantity", goldReductionQuantity);
    v("goldImage", goldImage);
    v("goldCountText", goldCountText);
    v("duration", duration);
    v("playerStartGold", playerStartGold);
    v("playerEndGold", playerEndGold);
    v("lerp", lerp);
    v("closeButtonImage", closeButtonImage);
}

void ShopItemScript::Operations(OperationList& ops) {
    ops("ItemSelect", this, &ShopItemScript::ItemSelect);
    ops("ItemButtonClick", this, &ShopItemScript::ItemButtonClick);
    ops("AddItemsButton", this, &ShopItemScript::AddItemsButton);
    ops("SubtractItemsButton", this, &ShopItemScript::SubtractItemsButton);
    ops("Buy", this, &ShopItemScript::Buy);
    ops("Close", this, &ShopItemScript::Close);
}

// The count-down step comes before the sunset check, so a count that ends after sunset lets the
// panel shut in the same call.
void ShopItemScript::Update() {
    SetBuyQuantityText();
    SetInventoryText();
    ReduceGoldCount();
    ShutShopAfterSunset();
}

PlayerScript* ShopItemScript::Player() const {
    return InventorySlots::Player(GetScene());
}

// Null when currentItem lies outside the stock, which includes index 0 of an empty stock. The
// pointer goes into shopDataAssets, so it must not be kept across a change to that vector.
const ShopDataAsset* ShopItemScript::Selected() const {
    if (currentItem < 0 || size_t(currentItem) >= shopDataAssets.size()) return nullptr;
    return &shopDataAssets[size_t(currentItem)];
}

// Sets the selection directly because ItemSelect returns early for the index already selected. The
// slider is zeroed before SetItems, which would otherwise keep its old value up to the new
// maximum.
void ShopItemScript::ResetTheShop() {
    currentItem = 0;
    if (Slider* slider = buyQuantSlider.Get()) slider->value = 0;
    MarkSelectedCell();
    if (const PlayerScript* player = Player())
        SetText(goldCountText, NumberFormat::N0(player->playerTotalGold));
    SetItems();
    SetLeftItemButtons();
}

void ShopItemScript::MarkSelectedCell() {
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (Image* cell = itemButtons[i].Get())
            cell->sprite = int(i) == currentItem ? shopCellSelector : shopCellBG;
}

void ShopItemScript::SetLeftItemButtons() {
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        Image* cell = itemButtons[i].Get();
        if (!cell) continue;
        GameObject& object = cell->gameObject();
        const bool stocked = i < shopDataAssets.size();
        object.SetActive(stocked);
        if (!stocked) continue;
        const ShopDataAsset& entry = shopDataAssets[i];
        if (const GameObject* picture = object.Child(0))
            if (auto* image = picture->GetComponent<Image>()) image->sprite = entry.itemImage;
        if (const GameObject* name = object.Child(1))
            if (auto* label = name->GetComponent<Label>()) label->text = DisplayName::Of(entry.itemName);
    }
    // The height follows the stock and not the number of cells: 5 entries give 5 * 68 = 340.
    if (RectTransform* container = containerTransform.Get())
        container->sizeDelta = {kCellWidth, kCellHeight * float(shopDataAssets.size())};
}

void ShopItemScript::SetItems() {
    const ShopDataAsset* entry = Selected();
    if (!entry) {  // a seller without stock: nothing to describe or buy
        SetText(itemDescriptionText, "");
        Show(sliderObject, false);
        return;
    }
    SetText(itemDescriptionText, entry->itemDescription);
    ShowCosts(*entry);
    const int max = CalculateMaxItemsPurchasable(*entry);
    const PlayerScript* player = Player();
    if (max < 1) {
        Show(sliderObject, false);
        const bool room = player && ItemStacks::FirstEmpty(player->inventoryList).has_value();
        SetText(sliderTextRegion, std::string(room ? kNotEnoughText : kFullText));
        return;
    }
    Show(sliderObject, true);
    if (Slider* slider = buyQuantSlider.Get()) {
        // The new maximum is set first, so that the chosen quantity is cut to what can be bought
        // now: 6 becomes 4 when max is 4.
        slider->maxValue = float(max);
        slider->value = std::min(slider->value, slider->maxValue);
    }
    SetText(sliderTextRegion, "");
}

void ShopItemScript::ShowCosts(const ShopDataAsset& entry) {
    // One cell for the gold plus one per ingredient, so an entry with 2 ingredients shows cells 0
    // to 2. The two lists may differ in length; the loop runs to the end of the longer one and
    // treats the lacking image or label as null.
    const size_t shown = entry.ingredients.size() + 1;
    for (size_t i = 0; i < std::max(costImageList.size(), costQuantList.size()); ++i) {
        Image* image = i < costImageList.size() ? costImageList[i].Get() : nullptr;
        Label* label = i < costQuantList.size() ? costQuantList[i].Get() : nullptr;
        if (image) image->gameObject().SetActive(i < shown);
        if (label) label->gameObject().SetActive(i < shown);
        if (i >= shown) continue;
        if (i == 0) {
            if (image) image->sprite = goldImage;
            if (label) label->text = "x " + std::to_string(entry.goldCost);
            continue;
        }
        const InventoryItemDescription* ingredient = entry.ingredients[i - 1].Get();
        if (image) image->sprite = ingredient ? ingredient->itemSprite : nullptr;
        const int need = i - 1 < entry.numberOfIngredients.size() ? entry.numberOfIngredients[i - 1] : 0;
        if (label) label->text = "x " + std::to_string(need);
    }
}

// Collects one limit from the gold and one from each ingredient stack that can pay for at least
// one unit, then returns the smallest, capped by the room in the bag. With 130 gold at 50 a unit,
// one stack of 17 at 5 a unit and room for 9, the limits are 2 and 3 and the answer is 2. A cost
// that falls short does not end the work early, so the ingredients after it still get their alpha.
int ShopItemScript::CalculateMaxItemsPurchasable(const ShopDataAsset& entry) {
    const PlayerScript* player = Player();
    if (!player) return 0;
    const ItemStacks::List& list = player->inventoryList;
    std::vector<int64_t> limits;
    bool goldPays = false;
    if (entry.goldCost >= 1) {
        const int64_t q = int64_t(player->playerTotalGold) / entry.goldCost;
        goldPays = q > 0;
        if (goldPays) limits.push_back(q);
        SetAlpha(costImageList.empty() ? Ref<Image>() : costImageList[0], goldPays ? 1 : kDimmedAlpha);
    }
    bool everyIngredientPays = true;
    for (size_t i = 0; i < entry.ingredients.size(); ++i) {
        const InventoryItemDescription* ingredient = entry.ingredients[i].Get();
        // A count missing from the shorter list is taken as 0, and a need below 1 never pays, so
        // such an entry cannot be bought. The same test keeps a zero divisor out of the loop
        // below.
        const int need = i < entry.numberOfIngredients.size() ? entry.numberOfIngredients[i] : 0;
        bool pays = false;
        for (size_t s = 0; ingredient && need >= 1 && s < list.size(); ++s) {
            const InventoryItemDescription* stack = ItemStacks::StackAt(list, s);
            // Each stack pays by itself: units are never pooled across stacks.
            if (!stack || stack->itemName != ingredient->itemName || stack->itemCount / need < 1) continue;
            limits.push_back(stack->itemCount / need);
            pays = true;
        }
        everyIngredientPays = everyIngredientPays && pays;
        if (i + 1 < costImageList.size()) SetAlpha(costImageList[i + 1], pays ? 1 : kDimmedAlpha);
    }
    const GameObject* itemTemplate = entry.inventoryAddItem.Get();
    const auto* record = itemTemplate ? itemTemplate->GetComponent<InventoryItemDescription>() : nullptr;
    if (!record || !goldPays || !everyIngredientPays || limits.empty()) return 0;
    const int64_t room = ItemStacks::Room(list, record->itemName, std::max(record->maxItemCount, 0));
    return int(std::min(room, *std::min_element(limits.begin(), limits.end())));
}

// A repeated tap on the selected cell changes nothing and keeps the chosen quantity. A different
// cell starts at 0, because the old number belonged to another entry's maximum.
void ShopItemScript::ItemSelect(int index) {
    if (hasInitiatedTransaction || index == currentItem) return;
    currentItem = index;
    if (Slider* slider = buyQuantSlider.Get()) slider->value = 0;
    MarkSelectedCell();
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    SetItems();
}

void ShopItemScript::ItemButtonClick(GameObject& cell) {
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (const Image* image = itemButtons[i].Get(); image && &image->gameObject() == &cell)
            return ItemSelect(int(i));
}

// Works on whole units: a slider at 2.7 counts as 2 and moves to 3.
void ShopItemScript::AddItemsButton() {
    Slider* slider = buyQuantSlider.Get();
    if (slider && SliderUnits(slider) < int(slider->maxValue)) slider->value = float(SliderUnits(slider) + 1);
}

void ShopItemScript::SubtractItemsButton() {
    Slider* slider = buyQuantSlider.Get();
    if (slider && SliderUnits(slider) > 0) slider->value = float(SliderUnits(slider) - 1);
}

void ShopItemScript::SetBuyQuantityText() {
    SetText(buyQuantity, "x " + std::to_string(SliderUnits(buyQuantSlider.Get())));
}

void ShopItemScript::Buy() {
    Slider* slider = buyQuantSlider.Get();
    PlayerScript* player = Player();
    const ShopDataAsset* entry = Selected();
    const GameObject* itemTemplate = entry ? entry->inventoryAddItem.Get() : nullptr;
    // One purchase at a time: a second one would add units its count-down never charges.
    if (hasInitiatedTransaction || !slider || !player || !itemTemplate || SliderUnits(slider) <= 0) return;
    // Pickups may have filled the bag since the slider was set: buy only what still fits and is paid.
    const int units = std::min(SliderUnits(slider), CalculateMaxItemsPurchasable(*entry));
    slider->value = 0;
    if (units <= 0) return SetItems();
    // The units go in before the ingredients come out, which matches the limit: it was worked out
    // from the bag as it stood, without counting entries that the payment will free.
    const int added = AddUnits(*player, *itemTemplate, units);
    PayIngredients(*player, *entry, added);
    // Charges for the units that really went in, so 3 units at 50 gold cost 150. The product is
    // made in 64 bits, where two int factors cannot overflow.
    const int64_t cost = int64_t(entry->goldCost) * added;
    hasInitiatedTransaction = true;
    goldReductionQuantity = int(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
    playerStartGold = player->playerTotalGold;
    playerEndGold = GoldCount::Add(playerStartGold, -cost);
    SoundCue::Play(GetScene(), kBuySound);
    Show(sliderObject, false);
    Show(buyButtonObject, false);
    Show(buyButtonTextObject, true);
}

int ShopItemScript::AddUnits(PlayerScript& player, const GameObject& itemTemplate, int units) {
    const auto* record = itemTemplate.GetComponent<InventoryItemDescription>();
    if (!record) return 0;
    ItemStacks::List& list = player.inventoryList;
    int left = units;
    // Looks up the open stack again each round, because filling one may close it. With 5 units to
    // place and a stack at 7 of 10, 3 go there and 2 are left for the next open stack or a new
    // one.
    for (std::optional<size_t> open = ItemStacks::StackToJoin(list, record->itemName); left > 0 && open;
         open = ItemStacks::StackToJoin(list, record->itemName)) {
        InventoryItemDescription* stack = ItemStacks::StackAt(list, *open);
        const int take = std::min(left, stack->maxItemCount - stack->itemCount);
        stack->itemCount += take;
        left -= take;
    }
    // At least 1, so that each placed stack lowers left and the loop comes to an end.
    const int perStack = std::max(record->maxItemCount, 1);
    while (left > 0 && ItemStacks::FirstEmpty(list)) {
        GameObject* stack = player.InstantiateInventory(itemTemplate);
        const int take = std::min(left, perStack);
        if (!stack || !ItemStacks::PlaceNewStack(list, *stack, take)) break;
        left -= take;
    }
    return units - left;
}

void ShopItemScript::PayIngredients(PlayerScript& player, const ShopDataAsset& entry, int units) {
    ItemStacks::List& list = player.inventoryList;
    for (size_t i = 0; i < entry.ingredients.size() && i < entry.numberOfIngredients.size(); ++i) {
        const InventoryItemDescription* ingredient = entry.ingredients[i].Get();
        if (!ingredient) continue;
        int64_t need = int64_t(entry.numberOfIngredients[i]) * units;
        // Takes from the stacks in list order, including ones too small to pay for a unit alone.
        // For 2 units at 5 each, stacks of 4 and 12 give 4 and then 6, which leaves 0 and 6.
        for (size_t s = 0; s < list.size() && need > 0; ++s) {
            InventoryItemDescription* stack = ItemStacks::StackAt(list, s);
            if (!stack || stack->itemName != ingredient->itemName) continue;
            const int64_t take = std::min<int64_t>(need, stack->itemCount);
            stack->itemCount -= int(take);
            need -= take;
        }
    }
    // A separate pass over the whole list empties the used-up stacks; it goes by the count alone,
    // whatever the item.
    for (size_t s = 0; s < list.size(); ++s)
        if (const InventoryItemDescription* stack = ItemStacks::StackAt(list, s);
            stack && stack->itemCount <= 0)
            ItemStacks::Empty(list, s);
}

void ShopItemScript::SetCloseButtonGrey(bool grey) {
    if (Image* image = closeButtonImage.Get()) image->color = grey ? kGrey : Color{};
}

void ShopItemScript::ReduceGoldCount() {
    if (!hasInitiatedTransaction) return;
    SetCloseButtonGrey(true);
    buyTextYScaler = PingPong(GetEngine().time.time, 2.5);
    if (GameObject* label = buyButtonTextObject.Get()) label->SetLocalScale({1, buyTextYScaler, 1});
    lerp = GoldCount::Advance(lerp, GetEngine().time.deltaTime, duration);
    const int shown = GoldCount::Shown(playerStartGold, playerEndGold, lerp);
    SetText(goldCountText, NumberFormat::N0(shown));
    if (!GoldCount::IsOver(playerStartGold, playerEndGold, shown, lerp)) return;
    lerp = 0;
    // The end value was fixed in Buy, so this relies on nothing else changing the player's gold
    // during the count. It must come before SetItems, which works out the new maximum from this
    // gold.
    if (PlayerScript* player = Player()) player->playerTotalGold = playerEndGold;
    SetText(goldCountText, NumberFormat::N0(playerEndGold));
    buyTextYScaler = 1;
    if (GameObject* label = buyButtonTextObject.Get()) label->SetLocalScale({1, 1, 1});
    SetCloseButtonGrey(false);
    hasInitiatedTransaction = false;
    // Shown first and then left to SetItems, which hides the slider again when not even one more
    // unit can be bought.
    Show(sliderObject, true);
    Show(buyButtonObject, true);
    Show(buyButtonTextObject, false);
    SetItems();
}

void ShopItemScript::SetInventoryText() {
    const PlayerScript* player = Player();
    if (!player) return;
    const ItemStacks::List& list = player->inventoryList;
    const size_t size = list.size();
    const size_t stacks =
        size_t(std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& e) { return bool(e); }));
    // A list of size 0 counts as full too. A bag with 5 of 20 entries taken reads "5/20", a full
    // one "20 / 20".
    const bool full = stacks >= size;
    SetText(inventoryCountText, std::to_string(stacks) + (full ? " / " : "/") + std::to_string(size));
    SetText(inventoryText, std::string(full ? kFullText : "Inventory"));
    if (CanvasGroup* group = inventoryTxtGroup.Get())
        group->alpha = full ? PingPong(GetEngine().time.time, 1) : 1;
}

void ShopItemScript::ResumeLevel() {
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) {
        lms->ActivatePermanentUI();
        lms->isPaused = false;
    }
}

void ShopItemScript::Close() {
    if (hasInitiatedTransaction) return;
    ResumeLevel();
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    gameObject().SetActive(false);
}

void ShopItemScript::ShutShopAfterSunset() {
    const LevelManagerScript* lms = InventorySlots::Level(GetScene());
    // A count-down under way finishes first, so the purchase is paid for before the panel goes.
    if (!lms || hasInitiatedTransaction || lms->currentHour < lms->sunsetHourIndex) return;
    // Reached from the sunset hour itself onward: with sunsetHourIndex at 18, hour 18 shuts the
    // panel. The level has to be resumed here as in Close, or it would stay paused with the panel
    // gone.
    ResumeLevel();
    GameObject* line = GetScene().FindWithTag(InventoryFullReminder::kTag);
    // The reminder line is optional; without it the shop still shuts, only without the message.
    if (auto* reminder = line ? line->GetComponent<InventoryFullReminder>() : nullptr)
        reminder->ResetOnCounter(std::string(kClosedText), reminder->onTime * 5);
    gameObject().SetActive(false);
}

}  // namespace furrow
