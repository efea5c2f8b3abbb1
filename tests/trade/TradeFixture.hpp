#pragma once
// The trade panels in a small scene: the inventory views' player, level manager and sound log, the
// timed message, and the shop panel, the selling crate's panel and a bag table built as the level's
// data builds them.
#include <string>
#include <vector>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryViewsFixture.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Slider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "trade/BagShopScript.hpp"
#include "trade/NPC_Seller.hpp"
#include "trade/SellingCartScript.hpp"
#include "trade/ShopItemScript.hpp"

namespace furrow::testing {

class TradeFixture : public InventoryViewsFixture {
protected:
    static constexpr int kCells = 16;  // stock cells, as many as the longest stock
    static constexpr int kCosts = 4;   // gold and up to three ingredients

    TradeFixture() {
        GameObject& line = scene->CreateObject("Message");
        line.tag = std::string(InventoryFullReminder::kTag);
        reminder = &line.AddComponent<InventoryFullReminder>();
        reminder->onTime = 1;
        lms->sunsetHourIndex = 12;
        lms->weatherLMS = "Summer";
        Bag(10);
    }

    // A stock entry for the item template `itemName` (made here), at `goldCost` gold and the given
    // ingredients per unit.
    ShopDataAsset Entry(const std::string& itemName, int goldCost,
                        std::vector<std::pair<std::string, int>> ingredients = {}, int maxItemCount = 999) {
        ShopDataAsset entry;
        entry.itemName = itemName;
        entry.itemDescription = "About " + itemName;
        entry.goldCost = goldCost;
        entry.inventoryAddItem = &Template(itemName, maxItemCount);
        for (const auto& [name, units] : ingredients) {
            GameObject* existing = scene->FindTemplate(name);
            GameObject& ingredient = existing ? *existing : Template(name);
            entry.ingredients.emplace_back(ingredient.GetComponent<InventoryItemDescription>());
            entry.numberOfIngredients.push_back(units);
        }
        return entry;
    }

    // The shop panel, hidden until a seller opens it.
    ShopItemScript& Shop() {
        GameObject& panel = scene->CreateObject("Shop");
        panel.SetActive(false);
        shopPanel = &panel;
        auto& shop = panel.AddComponent<ShopItemScript>();
        shop.inventoryText = &Part<Label>(panel, "InventoryText");
        shop.inventoryCountText = &Part<Label>(panel, "InventoryCount");
        shop.inventoryTxtGroup = &Part<CanvasGroup>(panel, "InventoryGroup");
        GameObject& list = scene->CreateObject("Stock", &panel);
        shop.containerTransform = &list.AddComponent<RectTransform>();
        for (int i = 0; i < kCells; ++i) {
            GameObject& cell = scene->CreateObject("Cell" + std::to_string(i), &list);
            shop.itemButtons.emplace_back(&cell.AddComponent<Image>());
            scene->CreateObject("Picture", &cell).AddComponent<Image>();
            scene->CreateObject("Name", &cell).AddComponent<Label>();
        }
        shop.itemDescriptionText = &Part<Label>(panel, "Description");
        for (int i = 0; i < kCosts; ++i) {
            Image& cost = Part<Image>(panel, "Cost" + std::to_string(i));
            cost.gameObject().AddComponent<CanvasGroup>();
            shop.costImageList.emplace_back(&cost);
            shop.costQuantList.emplace_back(&Part<Label>(panel, "CostAmount" + std::to_string(i)));
        }
        GameObject& slider = scene->CreateObject("Slider", &panel);
        shop.sliderObject = &slider;
        shop.buyQuantSlider = &slider.AddComponent<Slider>();
        shop.sliderTextRegion = &Part<Label>(panel, "SliderText");
        shop.buyQuantity = &Part<Label>(panel, "Quantity");
        shop.buyButtonObject = &scene->CreateObject("Buy", &panel);
        shop.buyButtonTextObject = &scene->CreateObject("Buying", &panel);
        shop.buyButtonTextObject->SetActive(false);
        shop.goldCountText = &Part<Label>(panel, "Gold");
        shop.closeButtonImage = &Part<Image>(panel, "Close");
        shop.shopCellBG = &slotBG;
        shop.shopCellSelector = &slotSelector;
        shop.goldImage = &goldSprite;
        return shop;
    }

    // A herbalist's stall: the seller and its stock lists, with the shop panel to open.
    NPC_Seller& Stall(ShopItemScript& shop) {
        GameObject& stall = scene->CreateObject("Stall");
        auto& seller = stall.AddComponent<NPC_Seller>();
        seller.shopCanvasObject = &shop.gameObject();
        seller.seller = &scene->CreateObject("Seller", &stall);
        seller.appearLocation = seller.seller;
        seller.appearEffect = &scene->CreateTemplate("Puff");
        return seller;
    }

    // The selling crate's panel, hidden until the player reaches the crate.
    SellingCartScript& Crate() {
        GameObject& panel = scene->CreateObject("SellingCrate");
        panel.SetActive(false);
        cratePanel = &panel;
        GameObject& container = Slots(panel, "SellingCartScript");
        auto& cart = panel.AddComponent<SellingCartScript>();
        SetSprites(cart);
        cart.container = &container;
        cart.maxInventorySize = kViews;
        cart.inventoryText = &Part<Label>(panel, "Title");
        cart.inventoryCountText = &Part<Label>(panel, "Count");
        cart.itemIcon = &Part<Image>(panel, "ItemIcon");
        cart.itemName = &Part<Label>(panel, "ItemName");
        cart.sellingPriceTxt = &Part<Label>(panel, "Price");
        cart.unitTxt = &Part<Label>(panel, "Units");
        cart.totalTxt = &Part<Label>(panel, "Total");
        GameObject& slider = scene->CreateObject("Slider", &panel);
        cart.sliderObject = &slider;
        cart.slider = &slider.AddComponent<Slider>();
        cart.sliderTextRegion = &Part<Label>(panel, "Message");
        cart.sellButton = &scene->CreateObject("Sell", &panel);
        cart.goldCountText = &Part<Label>(panel, "Gold");
        cart.sellConfirmationText = &scene->CreateObject("Sold", &panel);
        cart.sellConfirmationText->SetActive(false);
        cart.closeButtonImage = &Part<Image>(panel, "Close");
        return cart;
    }
    // Opens the crate's panel as the player's arrival does.
    void OpenCrate(SellingCartScript& cart) {
        cratePanel->SetActive(true);
        cart.SetIconAndItemDescription();
        sounds->played.clear();
    }

    // The bag table: the offer (the bag and the tapped counter under it) and the prompt.
    BagShopScript& BagTable() {
        GameObject& table = scene->CreateObject("BagTable");
        table.SetActive(false);  // the table is laid when it is created, once its fields are set
        auto& shop = table.AddComponent<BagShopScript>();
        shop.blueBag = &blueBag;
        shop.greenBag = &greenBag;
        shop.purplebag = &purpleBag;
        GameObject& offer = scene->CreateObject("Offer", &table);
        offer.SetActive(false);
        shop.shopObj = &offer;
        GameObject& bag = scene->CreateObject("Bag", &offer);
        bag.AddComponent<SpriteRenderer>();
        bag.SetActive(false);
        shop.bagSpriteObj = &bag;
        GameObject& prompt = scene->CreateObject("BagPrompt");
        prompt.SetActive(false);
        shop.parentMenuObj = &prompt;
        shop.promptText = &Part<Label>(prompt, "Question");
        shop.goldCountText = &Part<Label>(prompt, "Gold");
        shop.messageObj = &scene->CreateObject("NotEnough", &prompt);
        shop.yesButton = &scene->CreateObject("Yes", &prompt);
        shop.closeButton = &scene->CreateObject("Close", &prompt);
        table.SetActive(true);
        return shop;
    }

    // Frames until `done` holds, at most `limit` of them; the frames run.
    template <class Done>
    int FramesUntil(Done done, int limit = 100) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    InventoryFullReminder* reminder = nullptr;
    GameObject* shopPanel = nullptr;
    GameObject* cratePanel = nullptr;
    Sprite goldSprite{"gold"}, blueBag{"blue"}, greenBag{"green"}, purpleBag{"purple"};
};

}  // namespace furrow::testing
