/*
 * Sells stacks from the player's inventory and animates the income. A click stores the slot's
 * index in the player's currentEquipedItem, which the selector, the description and the sale all
 * read, and the slider holds the number of units. A sale takes the units out at once and sets a
 * start and end total; while hasInitiatedTransaction is set, updates only count the gold label up,
 * and clicks, arranging, closing and further sales are refused. The end of the count stores the
 * new total and redraws the panel.
 */
#include "trade/SellingCartScript.hpp"

#include <algorithm>

#include "items/InventoryItemDescription.hpp"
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
// Shown when the selection lies outside the list; an empty slot within it shows 0 instead.
constexpr std::string_view kNone = "--";

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

int Units(const Slider* slider) {
    // Drops the fraction, so a slider at 3.9 means 3 units.
    return slider ? int(slider->value) : 0;
}

}  // namespace

void SellingCartScript::Fields(FieldVisitor& v) {
    v("container", container);
    v("maxInventorySize", maxInventorySize);
    v("inventorySlots", inventorySlots);
    v("inventoryText", inventoryText);
    v("inventoryCountText", inventoryCountText);
    v("itemIcon", itemIcon);
    v("itemName", itemName);
    v("sellingPriceTxt", sellingPriceTxt);
    v("unitTxt", unitTxt);
    v("totalTxt", totalTxt);
    v("slider", slider);
    v("sliderTextRegion", sliderTextRegion);
    v("sliderObject", sliderObject);
    v("sellButton", sellButton);
    v("hasInitiatedTransaction", hasInitiatedTransaction);
    v("goldCountText", goldCountText);
    v("duration", duration);
    v("playerStartGold", playerStartGold);
    v("playerEndGold", playerEndGold);
    v("lerp", lerp);
    v("sellConfirmationText", sellConfirmationText);
    v("lockSprite", lockSprite);
    v("transparentSprite", transparentSprite);
    v("invSlotBG", invSlotBG);
    v("invSlotSelector", invSlotSelector);
    v("closeButtonImage", closeButtonImage);
}

void SellingCartScript::Operations(OperationList& ops) {
    ops("ButtonClick", this, &SellingCartScript::ButtonClick);
    ops("AddItemsButton", this, &SellingCartScript::AddItemsButton);
    ops("SubtractItemsButton", this, &SellingCartScript::SubtractItemsButton);
    ops("SellButton", this, &SellingCartScript::SellButton);
    ops("ArrangeInventory", this, &SellingCartScript::ArrangeInventory);
    ops("Close", this, &SellingCartScript::Close);
}

void SellingCartScript::Awake() {
    inventorySlots = InventorySlots::Prepare(container.Get(), maxInventorySize);
    SetIconAndItemDescription();
}

void SellingCartScript::Update() {
    // The return keeps SetGoldText from writing the old total over the running count.
    if (hasInitiatedTransaction) return IncreaseGoldCount();
    SetInventory();
    SetInventoryText();
    SetInventorySelector();
    CalculateTotalSellingPrice();
    SetGoldText();
}

PlayerScript* SellingCartScript::Player() const {
    return InventorySlots::Player(GetScene());
}

// Null both for a selection outside the list and for an empty slot, so callers that treat these
// differently test WithinList first.
InventoryItemDescription* SellingCartScript::SelectedStack() const {
    const PlayerScript* player = Player();
    if (!player || !InventorySlots::WithinList(player->inventoryList, player->currentEquipedItem))
        return nullptr;
    return ItemStacks::StackAt(player->inventoryList, size_t(player->currentEquipedItem));
}

void SellingCartScript::SetInventory() {
    const PlayerScript* player = Player();
    if (!player) return;
    const ItemStacks::List& list = player->inventoryList;
    InventorySlots::SetInventory(inventorySlots, maxInventorySize, list, lockSprite, transparentSprite);
    // What cannot be sold shows faded; a locked slot fades a little more.
    for (size_t i = 0; i < inventorySlots.size(); ++i) {
        const GameObject* slot = inventorySlots[i].Get();
        const GameObject* icon = slot ? slot->Child(0) : nullptr;
        auto* image = icon ? icon->GetComponent<Image>() : nullptr;
        if (!image) continue;
        const InventoryItemDescription* stack = ItemStacks::StackAt(list, i);
        // The locked case is tested first, as such a slot has no entry in the list. Full alpha is
        // written back too, so a slot recovers once its unsaleable item has gone.
        const float alpha = i >= list.size() ? 0.5f : (stack && !stack->isSaleable ? kUnsaleableAlpha : 1.0f);
        image->color = Color{1, 1, 1, alpha};
    }
}

// Counts the empty entries and takes them from the size: 20 entries with 5 empty read "15/20".
void SellingCartScript::SetInventoryText() {
    const PlayerScript* player = Player();
    if (!player) return;
    const ItemStacks::List& list = player->inventoryList;
    const size_t empty =
        size_t(std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& e) { return !e; }));
    SetText(inventoryText, empty == 0 ? "Inventory Full" : "Inventory");
    SetText(inventoryCountText, std::to_string(list.size() - empty) + "/" + std::to_string(list.size()));
}

void SellingCartScript::SetInventorySelector() {
    if (const PlayerScript* player = Player())
        InventorySlots::SetInventorySelector(inventorySlots, player->inventoryList,
                                             player->currentEquipedItem, invSlotBG, invSlotSelector);
}

void SellingCartScript::SetPriceTexts(const std::string& price, const std::string& unit,
                                      const std::string& total) {
    SetText(sellingPriceTxt, price);
    SetText(unitTxt, unit);
    SetText(totalTxt, total);
}

// Refreshes the unit and total texts as the slider moves; for a stack, the price per unit stays as
// SetIconAndItemDescription wrote it.
void SellingCartScript::CalculateTotalSellingPrice() {
    const PlayerScript* player = Player();
    if (!player) return;
    if (!InventorySlots::WithinList(player->inventoryList, player->currentEquipedItem))
        return SetPriceTexts(std::string(kNone), std::string(kNone), std::string(kNone));
    const InventoryItemDescription* stack = SelectedStack();
    if (!stack) return SetPriceTexts("0", "0", "0");
    const int units = Units(slider.Get());
    SetText(unitTxt, NumberFormat::N0(units));
    // Multiplied in 64 bits, because 50,000 units at 50,000 gold make 2,500,000,000, more than a
    // 32-bit int holds.
    SetText(totalTxt, NumberFormat::N0(int64_t(stack->sellingPrice) * units));
}

void SellingCartScript::SetGoldText() {
    if (const PlayerScript* player = Player())
        SetText(goldCountText, NumberFormat::N0(player->playerTotalGold));
}

void SellingCartScript::ShowSelling(bool shown) {
    Show(sellButton, shown);
    Show(sliderObject, shown);
}

// Handles four cases in turn: a selection outside the list, an empty slot, an unsaleable item and
// a saleable one. Only the last leaves the slider and sell button showing; the other three hide
// them and return early.
void SellingCartScript::SetIconAndItemDescription() {
    const PlayerScript* player = Player();
    if (!player) return;
    Image* icon = itemIcon.Get();
    if (!InventorySlots::WithinList(player->inventoryList, player->currentEquipedItem)) {
        if (icon) icon->sprite = transparentSprite;
        SetText(itemName, "");
        SetText(sliderTextRegion, "");
        SetPriceTexts(std::string(kNone), std::string(kNone), std::string(kNone));
        return ShowSelling(false);
    }
    const InventoryItemDescription* stack = SelectedStack();
    if (!stack) {
        SetText(sliderTextRegion, "");
        if (icon) icon->sprite = transparentSprite;
        SetText(itemName, "Empty Slot");
        SetPriceTexts("0", "0", "0");
        return ShowSelling(false);
    }
    if (icon) icon->sprite = stack->itemSprite;
    SetText(itemName, DisplayName::Of(stack->itemName));
    if (!stack->isSaleable) {
        SetText(sliderTextRegion, std::string(kToolsText));
        SetPriceTexts("0", "0", "0");
        return ShowSelling(false);
    }
    SetText(sliderTextRegion, "");
    ShowSelling(true);
    Slider* units = slider.Get();
    if (units) {
        // The limit is set before the value is clamped to it: a slider at 8 over a stack of 5
        // drops to 5.
        units->maxValue = float(stack->itemCount);
        units->value = std::clamp(units->value, 0.0f, units->maxValue);
    }
    const int chosen = Units(units);
    SetPriceTexts(NumberFormat::N0(stack->sellingPrice), NumberFormat::N0(chosen),
                  NumberFormat::N0(int64_t(stack->sellingPrice) * chosen));
}

void SellingCartScript::ButtonClick(GameObject& slot) {
    if (hasInitiatedTransaction) return;
    PlayerScript* player = Player();
    const std::optional<int> index = InventorySlots::IndexOf(inventorySlots, slot);
    if (!player || !index) return;
    // The index is not checked against the list, so a locked slot can be selected and shows
    // dashes.
    player->currentEquipedItem = *index;
    // Back to 0 before the description is redrawn, or the count chosen for the previous stack
    // would carry over, cut to the new one's size.
    if (Slider* units = slider.Get()) units->value = 0;
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    SetIconAndItemDescription();
}

void SellingCartScript::AddItemsButton() {
    Slider* units = slider.Get();
    // Steps from the whole number of units, so 2.7 becomes 3, and stops at the limit.
    if (units && Units(units) < int(units->maxValue)) units->value = float(Units(units) + 1);
}

void SellingCartScript::SubtractItemsButton() {
    Slider* units = slider.Get();
    if (units && Units(units) > 0) units->value = float(Units(units) - 1);
}

// Keeps soldItems as a list parted by semicolons, each new name added once; items carrying
// kNoJournalName are left out.
void SellingCartScript::RecordSold(const std::string& journalName) {
    LevelManagerScript* lms = InventorySlots::Level(GetScene());
    if (!lms || journalName == InventoryItemDescription::kNoJournalName) return;
    std::string& sold = lms->soldItems;
    size_t from = 0;
    while (!sold.empty() && from <= sold.size()) {
        // For the last entry find returns npos, which min turns into the end of the text; from
        // then passes the size and the loop ends. Whole entries are compared, so "Corn" is not
        // taken as present in "Popcorn;Bean".
        const size_t to = std::min(sold.find(';', from), sold.size());
        if (sold.compare(from, to - from, journalName) == 0) return;
        from = to + 1;
    }
    sold += (sold.empty() ? "" : ";") + journalName;
}

void SellingCartScript::SellButton() {
    Slider* units = slider.Get();
    PlayerScript* player = Player();
    InventoryItemDescription* stack = SelectedStack();
    if (hasInitiatedTransaction || !units || !player || !stack || !stack->isSaleable || units->value <= 0)
        return;
    // Never more than the stack holds, whatever the slider was left at.
    const int sold = std::min(Units(units), stack->itemCount);
    // A slider at 0.5 passes the test above but holds no whole unit.
    if (sold <= 0) return;
    RecordSold(stack->itemJournalName);
    // Copied before TakeUnits changes the list, so the stack is not read after that.
    const int price = stack->sellingPrice;
    playerStartGold = player->playerTotalGold;
    // 4 units at 30 with 200 gold end at 320. The player's own total waits for the end of the
    // count, though the units leave now.
    playerEndGold = GoldCount::Add(playerStartGold, int64_t(price) * sold);
    hasInitiatedTransaction = true;
    Show(sellConfirmationText, true);
    SoundCue::Play(GetScene(), kSellSound);
    ShowSelling(false);
    SetText(sliderTextRegion, "");
    ItemStacks::TakeUnits(player->inventoryList, size_t(player->currentEquipedItem), sold);
    units->value = 0;
    SetPriceTexts(NumberFormat::N0(price), "0", "0");
}

void SellingCartScript::IncreaseGoldCount() {
    if (Image* close = closeButtonImage.Get()) close->color = kGrey;
    lerp = GoldCount::Advance(lerp, GetEngine().time.deltaTime, duration);
    const int shown = GoldCount::Shown(playerStartGold, playerEndGold, lerp);
    SetText(goldCountText, NumberFormat::N0(shown));
    if (!GoldCount::IsOver(playerStartGold, playerEndGold, shown, lerp)) return;
    if (Image* close = closeButtonImage.Get()) close->color = Color{};
    lerp = 0;
    if (PlayerScript* player = Player()) player->playerTotalGold = playerEndGold;
    SetText(goldCountText, NumberFormat::N0(playerEndGold));
    hasInitiatedTransaction = false;
    // Must come before SetIconAndItemDescription, which hides the controls again if the sale
    // emptied the slot.
    ShowSelling(true);
    Show(sellConfirmationText, false);
    // Updates skipped the slots during the count, so they still show the stock from before the
    // sale.
    SetInventory();
    SetInventoryText();
    SetIconAndItemDescription();
}

void SellingCartScript::ArrangeInventory() {
    if (hasInitiatedTransaction) return;
    if (PlayerScript* player = Player()) InventorySlots::Arrange(player->inventoryList);
    SoundCue::Play(GetScene(), SoundCue::kMenuClick);
    // The selection is an index, so after arranging it may point at a different stack and the
    // details are redrawn.
    SetIconAndItemDescription();
}

void SellingCartScript::Close() {
    // The gold is paid only at the end of the count, which runs from this object's Update, so the
    // panel stays open until then.
    if (hasInitiatedTransaction) return;
    if (LevelManagerScript* lms = InventorySlots::Level(GetScene())) {
        lms->ActivatePermanentUI();
        lms->isPaused = false;
    }
    SoundCue::Play(GetScene(), SoundCue::kCloseMenu);
    gameObject().SetActive(false);
}

}  // namespace furrow
