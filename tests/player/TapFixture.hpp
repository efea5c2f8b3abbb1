#pragma once
// The walking world with a farm laid over it from rows of letters, one letter a cell, north row first:
//
//   .  open ground           #  a cell nobody may enter    ~  ground that cannot be farmed
//   t  tilled soil           w  watered soil               f  fertilized soil
//   c  soil with a crop      r  soil with a ripe crop      s  a stone (for the pick)
//   T  a tree                A  a fruit tree               W  the well
//   i  the fish sign         $  the selling crate          h  a market stall (shop)
//   b  the bag table         x  a torch                    o  a rock, blocking its cell
//   F  a full fish trap      k  finished crafting work     K  free crafting equipment
//   B  a storage box         @  where the player starts (open ground)
//
// Things stand on cells the walkable map leaves free (the rock excepted), so every way of approaching
// a cell ends somewhere else. Besides the player and its marker there are the timed message, a sound
// manager that notes every effect it is asked to play, the HUD lists and the selling-crate panel.
#include <string>
#include <vector>

#include "WalkFixture.hpp"
#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/WCcharge.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "objects/FruitTreesScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Label.hpp"
#include "trade/BagShopScript.hpp"
#include "trade/NPC_Seller.hpp"
#include "trade/SellingCartScript.hpp"

namespace furrow::testing {

// Stands in for the sound manager: notes the index of every effect asked for, in order.
class SoundLog : public ComponentOf<SoundLog> {
public:
    static constexpr std::string_view kClassName = "SoundLog";
    void Operations(OperationList& ops) override { ops("PlaySFX", this, &SoundLog::PlaySFX); }
    void PlaySFX(int index) { played.push_back(index); }
    std::vector<int> played;
};

class TapFixture : public WalkFixture {
public:
    static constexpr int kAlertSound = InventoryFullReminder::kAlertSound;

    // The default farm: every kind of thing once, the player in the south-west corner.
    static std::vector<std::string> DefaultFarm() {
        return {
            "............",  //
            ".t.w.f.c.r..",  //
            "............",  //
            ".T.A.s.o.x..",  //
            "............",  //
            ".W.i.$.h.b..",  //
            "............",  //
            "@.~.F.k.K.B.",  //
        };
    }

    void LoadFarm(const std::vector<std::string>& rows = DefaultFarm()) {
        rows_ = rows;
        Load(CellCentre(Where('@')));
        BuildServices();
        for (int row = 0; row < int(rows.size()); ++row)
            for (int x = 0; x < int(rows[size_t(row)].size()); ++x)
                Lay(rows[size_t(row)][size_t(x)], {x, int(rows.size()) - 1 - row, 0});
        player->playerIsOnFarm = true;
        player->playerMaxEnergy = 10;
        player->playerCurrentEnergy = 10;
    }

    // The cell of the first `letter` of the map.
    Cell Where(char letter) const {
        for (int row = 0; row < int(rows_.size()); ++row) {
            const size_t x = rows_[size_t(row)].find(letter);
            if (x != std::string::npos) return {int(x), int(rows_.size()) - 1 - row, 0};
        }
        ADD_FAILURE() << "no " << letter << " on the map";
        return {};
    }
    Vector3 CellCentre(Cell c) const { return {c.x + 0.5f, c.y + 0.5f, 0}; }

    // An object tagged `tag` with a one-cell collider on `cell`.
    GameObject& Put(const std::string& tag, Cell cell, GameObject* parent = nullptr) {
        GameObject& o = scene->CreateObject(tag, parent);
        o.tag = tag;
        o.SetPosition(CellCentre(cell));
        o.AddComponent<BoxCollider2D>();
        return o;
    }

    // A stall or the bag table: the tapped object tagged `tag`, with the component T two levels above.
    template <class T>
    T& PutCounter(const std::string& tag, Cell cell) {
        GameObject& stall = scene->CreateObject(tag + "Stall");
        T& counter = stall.AddComponent<T>();
        Put(tag, cell, &scene->CreateObject("Counter", &stall));
        return counter;
    }

    // Puts an inventory copy of that type and name into slot 0 and equips it.
    GameObject& Equip(const std::string& type, const std::string& name, int count = 1) {
        GameObject& item = scene->CreateObject(name);
        item.SetActive(false);
        auto& record = item.AddComponent<InventoryItemDescription>();
        record.itemType = type;
        record.itemName = name;
        record.itemCount = count;
        player->inventoryList = {&item};
        player->currentEquipedItem = 0;
        return item;
    }

    // Taps the centre of the cell and walks until the character stands still.
    void TapAndArrive(Cell cell) {
        ClickWorld(CellCentre(cell));
        WalkUntilStill();
        Frames(1);
    }

    // The timed message while it shows, else empty.
    std::string Message() const { return reminder->onCounter > 0 ? reminder->message : ""; }
    const std::vector<int>& Sounds() const { return sounds->played; }

    Tilemap* nonFarmable = nullptr;
    Image* energyBar = nullptr;
    InventoryFullReminder* reminder = nullptr;
    SoundLog* sounds = nullptr;
    GameObject* sellingCratePanel = nullptr;
    std::vector<GameObject*> hud;

private:
    void BuildServices() {
        GameObject& grid = scene->CreateObject("NonFarmable");
        nonFarmable = &grid.AddComponent<Tilemap>();
        nonFarmable->SetBounds({{0, 0, 0}, {12, 8, 1}});
        player->nonFarmableTileMap = nonFarmable;
        player->gameObject().AddComponent<BoxCollider2D>();
        energyBar = &scene->CreateObject("EnergyBar").AddComponent<Image>();
        player->energyBar = energyBar;

        GameObject& line = scene->CreateObject("Message");
        line.tag = "InventoryFullReminder";
        line.AddComponent<CanvasGroup>();
        reminder = &line.AddComponent<InventoryFullReminder>();
        reminder->messageTextObject = &line.AddComponent<Label>();
        GameObject& sfx = scene->CreateObject("SFXManager");
        sfx.tag = "SFXManager";
        sounds = &sfx.AddComponent<SoundLog>();

        hud.clear();
        for (const char* name : {"TimePanel", "CalendarPanel", "GoldPanel"}) {
            hud.push_back(&scene->CreateObject(name));
            lms->listOfPermanentUIElements.emplace_back(hud.back());
        }
        sellingCratePanel = &scene->CreateObject("SellingCratePanel");
        sellingCratePanel->AddComponent<SellingCartScript>();
        sellingCratePanel->SetActive(false);
        player->sellingCrateObj = sellingCratePanel;
    }

    TilledGroundScript& Soil(Cell c) { return Put("TilledGround", c).AddComponent<TilledGroundScript>(); }
    void Crop(Cell c, bool ripe) {
        Soil(c);
        Put("CropObject", c).AddComponent<CropScript>().isHarvestable = ripe;
    }
    void Crafting(Cell c, bool occupied) {
        auto& equipment = Put("CraftingEquipment", c).AddComponent<CraftingObjectScript>();
        equipment.isOccupied = occupied;
        equipment.craftingMinuteCounter = 0;
    }

    void Lay(char letter, Cell c) {
        switch (letter) {
            case '#':
                walkable->SetTile(c, block);
                break;
            case '~':
                nonFarmable->SetTile(c, block);
                break;
            case 't':
                Soil(c);
                break;
            case 'w':
                Soil(c).isWatered = true;
                break;
            case 'f':
                Soil(c).isFertilized = true;
                break;
            case 'c':
                Crop(c, false);
                break;
            case 'r':
                Crop(c, true);
                break;
            case 's':
                Put("Stone", c);
                break;
            case 'T':
                Put("Tree", c);
                break;
            case 'A':
                Put("FruitTree", c).AddComponent<FruitTreesScript>();
                break;
            case 'W':
                Put("Well", c);
                break;
            case 'i':
                Put("FishSign", c);
                break;
            case '$':
                Put("SellingCrate", c);
                break;
            case 'h':
                PutCounter<NPC_Seller>("ShopObject", c);
                break;
            case 'b':
                PutCounter<BagShopScript>("BagTable", c);
                break;
            case 'x':
                Put("Torch", c);
                break;
            case 'o':
                Put("RockObject", c);
                walkable->SetTile(c, block);
                break;
            case 'F':
                Put("FishTrapObject", c).AddComponent<FishTrapScript>().currentStatus = "Full2";
                break;
            case 'k':
                Crafting(c, true);
                break;
            case 'K':
                Crafting(c, false);
                break;
            case 'B':
                Put("StorageBox", c);
                break;
            default:
                break;
        }
    }

    std::vector<std::string> rows_;
};

}  // namespace furrow::testing
