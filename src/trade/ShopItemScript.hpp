#pragma once
// The shop panel a seller opens: the stock on the left, and for the selected entry its description,
// its costs (gold and ingredients per unit, dimmed when short) and a quantity slider up to what the
// player can pay for and carry. Buying puts the units in the bag and takes the ingredients at once,
// then counts the shown gold down to the new total; the gold is taken when the count ends. While it
// counts nothing else can be done, not even closing. The shop shuts itself at sunset.
#include <string>
#include <vector>

#include "platform/CanvasGroup.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Ref.hpp"
#include "platform/Slider.hpp"
#include "trade/ShopDataAsset.hpp"

namespace furrow {

class PlayerScript;

class ShopItemScript : public ComponentOf<ShopItemScript> {
public:
    static constexpr std::string_view kClassName = "ShopItemScript";
    static constexpr std::string_view kNotEnoughText = "Not Enough Resources";
    static constexpr std::string_view kFullText = "Inventory Full";
    static constexpr std::string_view kClosedText = "Sorry, shop closed for the day";
    static constexpr float kCellWidth = 260;
    static constexpr float kCellHeight = 68;
    static constexpr int kBuySound = 5;
    static constexpr float kDimmedAlpha = 0.5f;

    Ref<Label> inventoryText;
    Ref<Label> inventoryCountText;
    Ref<CanvasGroup> inventoryTxtGroup;
    Ref<RectTransform> containerTransform;
    Ref<Label> itemDescriptionText;
    std::vector<Ref<Image>> costImageList;  // 0 gold, i + 1 ingredient i; each with a canvas group
    std::vector<Ref<Label>> costQuantList;
    Ref<GameObject> sliderObject;
    Ref<Label> sliderTextRegion;
    const Sprite* shopCellBG = nullptr;
    const Sprite* shopCellSelector = nullptr;
    Ref<Label> buyQuantity;
    Ref<Slider> buyQuantSlider;
    Ref<GameObject> buyButtonTextObject;  // pulses in place of the buy button while the gold counts
    Ref<GameObject> buyButtonObject;
    float buyTextYScaler = 1;
    std::vector<Ref<Image>> itemButtons;  // the stock cells: child 0 the picture, child 1 the name
    std::vector<ShopDataAsset> shopDataAssets;
    int currentItem = 0;
    bool hasInitiatedTransaction = false;
    int goldReductionQuantity = 0;
    const Sprite* goldImage = nullptr;
    Ref<Label> goldCountText;
    float duration = 2.0f;
    int playerStartGold = 0;
    int playerEndGold = 0;
    float lerp = 0;
    Ref<Image> closeButtonImage;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Update() override;

    // Back to the first entry with the slider at 0, the gold as it stands, the stock list redrawn.
    void ResetTheShop();
    // The right side for the selected entry: description, costs, slider or why there is none.
    void SetItems();
    // The stock cells: picture and name of each entry, the cells beyond the stock hidden.
    void SetLeftItemButtons();
    // Units of the entry the player can buy now: the least of what the gold and each ingredient pay
    // for, within the room in the bag. Dims the costs the player is short of.
    int CalculateMaxItemsPurchasable(const ShopDataAsset& entry);

    void ItemSelect(int index);
    // ItemSelect for the stock cell whose button was tapped.
    void ItemButtonClick(GameObject& cell);
    void AddItemsButton();
    void SubtractItemsButton();
    void Buy();
    void Close();

    void SetBuyQuantityText();
    // "Inventory" with stacks "/" size, or a pulsing "Inventory Full".
    void SetInventoryText();
    // The gold count-down of a purchase; the player's gold is set when it ends.
    void ReduceGoldCount();
    // Shuts the panel from the sunset hour on, once a running count-down has taken its gold.
    void ShutShopAfterSunset();

private:
    PlayerScript* Player() const;
    const ShopDataAsset* Selected() const;
    void ShowCosts(const ShopDataAsset& entry);
    void MarkSelectedCell();
    // Puts `units` of the item into the bag: open stacks first, then new stacks of at most the
    // item's maximum in the empty entries. Stops when there is no room left; returns the units put.
    int AddUnits(PlayerScript& player, const GameObject& itemTemplate, int units);
    void PayIngredients(PlayerScript& player, const ShopDataAsset& entry, int units);
    void SetCloseButtonGrey(bool grey);
    void ResumeLevel();
};

}  // namespace furrow
