#pragma once
// The selling crate's panel (the player's `sellingCrateObj`): the player's inventory as a grid, where
// goods are sold for gold. The selected slot is the player's equipped one; a slider and plus and minus
// buttons choose how many of it to sell. A sale takes the units at once and counts the shown gold up
// to the new total, which becomes the player's when the count ends; meanwhile the panel stands still.
// Each kind sold is written once into the level's sold-items list. Tools cannot be sold.
#include <string>

#include "items/InventorySlots.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Ref.hpp"
#include "platform/Slider.hpp"

namespace furrow {

class InventoryItemDescription;
class PlayerScript;

class SellingCartScript : public ComponentOf<SellingCartScript> {
public:
    static constexpr std::string_view kClassName = "SellingCartScript";
    static constexpr std::string_view kToolsText = "Tools Cannot be Sold";
    static constexpr int kSellSound = 5;
    static constexpr float kUnsaleableAlpha = 0.6f;

    Ref<GameObject> container;  // its children are the slot views
    int maxInventorySize = 0;
    InventorySlots::Slots inventorySlots;
    Ref<Label> inventoryText;
    Ref<Label> inventoryCountText;
    Ref<Image> itemIcon;
    Ref<Label> itemName;
    Ref<Label> sellingPriceTxt;
    Ref<Label> unitTxt;
    Ref<Label> totalTxt;
    Ref<Slider> slider;
    Ref<Label> sliderTextRegion;
    Ref<GameObject> sliderObject;
    Ref<GameObject> sellButton;
    bool hasInitiatedTransaction = false;
    Ref<Label> goldCountText;
    float duration = 2.0f;
    int playerStartGold = 0;
    int playerEndGold = 0;
    float lerp = 0;
    Ref<GameObject> sellConfirmationText;
    const Sprite* lockSprite = nullptr;
    const Sprite* transparentSprite = nullptr;
    const Sprite* invSlotBG = nullptr;
    const Sprite* invSlotSelector = nullptr;
    Ref<Image> closeButtonImage;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // PrepareInventorySlots, then the selected item's details.
    void Awake() override;
    // Redraws the panel while browsing; only counts the gold while a sale runs.
    void Update() override;

    // Shows the selected item's picture, name, price and slider; called when the panel opens.
    void SetIconAndItemDescription();
    void SetInventory();
    void SetInventoryText();
    void SetInventorySelector();
    void CalculateTotalSellingPrice();
    void SetGoldText();
    // The gold count-up of a sale; the player's gold is set when it ends.
    void IncreaseGoldCount();

    // Selects the slot (and equips what it holds).
    void ButtonClick(GameObject& slot);
    void AddItemsButton();
    void SubtractItemsButton();
    void SellButton();
    void ArrangeInventory();
    void Close();

private:
    PlayerScript* Player() const;
    // The stack of the selected slot; null when nothing is selected or the slot is empty.
    InventoryItemDescription* SelectedStack() const;
    void SetPriceTexts(const std::string& price, const std::string& unit, const std::string& total);
    void ShowSelling(bool shown);
    void RecordSold(const std::string& journalName);
};

}  // namespace furrow
