// The placed world objects across a night on the game's own level: each kind is written under its key
// at the day end and made again from its template the next morning, and a damaged record makes again
// what is sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "SavedLevelFixture.hpp"
#include "objects/CropScript.hpp"
#include "objects/TilledGroundScript.hpp"

namespace furrow {
// GoogleTest finds this printer by argument-dependent lookup, so it sits in furrow and not in the
// test namespace below. Without it a failed comparison of positions would not show readable
// coordinates.
inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}
}  // namespace furrow

namespace furrow::testing {
namespace {

// The helpers find an object by tag and position, not by a kept pointer, because the morning's
// objects are not the ones the test placed the evening before.
class WorldObjectsTest : public SavedLevelFixture {
protected:
    // Where the objects of a tag stand, sorted.
    std::vector<Vector2> Positions(std::string_view tag) const {
        // The scene's order is no part of what these tests promise, so sorting lets a plain vector
        // comparison check count and places at once. Two objects on one spot appear twice.
        std::vector<Vector2> at;
        for (const GameObject* o : scene->FindGameObjectsWithTag(tag)) at.push_back(o->Position().XY());
        // x decides and y breaks ties: {1.5, 2.5} comes before {1.5, 6.5}, and both before {5.5,
        // 6.5}. Expected lists must be written in this order.
        std::sort(at.begin(), at.end(),
                  [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        return at;
    }
    // The first object of the tag at exactly this position, which must carry a T since the
    // component is dereferenced unchecked. Exact float comparison works here because coordinates
    // such as 10.5 have an exact binary form.
    template <class T>
    T& The(std::string_view tag, Vector2 at) const {
        for (GameObject* o : scene->FindGameObjectsWithTag(tag))
            if (o->Position().XY() == at) return *o->GetComponent<T>();
        // The failure is recorded but does not stop the test, and a reference still has to be
        // returned. The fallback is one default-made T shared by later misses of the same type, so
        // expectations after a miss compare against its defaults.
        ADD_FAILURE() << "nothing tagged " << tag << " at " << at.x << "," << at.y;
        static T none;
        return none;
    }
    // One text per slot in slot order, "WormBait x4" for a stack and "-" for an empty slot, so a
    // comparison also catches a shifted stack or a changed slot count.
    std::vector<std::string> BoxAt(Vector2 at) const {
        std::vector<std::string> slots;
        for (const Ref<GameObject>& entry : The<StorageBoxInventory>("StorageBox", at).storageBoxList) {
            const auto* item = entry ? entry->GetComponent<InventoryItemDescription>() : nullptr;
            slots.push_back(item ? item->itemName + " x" + std::to_string(item->itemCount) : "-");
        }
        return slots;
    }
    std::vector<std::string> TrapStatuses() const {
        std::vector<std::string> statuses;
        for (const Ref<GameObject>& trap : save->fishTraps)
            statuses.push_back(trap->GetComponent<FishTrapScript>()->currentStatus);
        return statuses;
    }
    // Each slot is reset instead of the list being cleared, so the box keeps the number of slots
    // its template gives it and starts with none of the template's contents.
    StorageBoxInventory& PlaceBox(Vector2 at) {
        auto& box = *Place("PlacedStorageBox", at).GetComponent<StorageBoxInventory>();
        for (Ref<GameObject>& entry : box.storageBoxList) entry.Reset();
        return box;
    }
    // The name must be one InventoryGetItem finds, as the result is dereferenced at once. The
    // count is set on the object made for the player, not on the item it was made from.
    GameObject& Stack(const std::string& itemName, int count) {
        GameObject* stack = player->InstantiateInventory(*items->InventoryGetItem(itemName));
        stack->GetComponent<InventoryItemDescription>()->itemCount = count;
        return *stack;
    }
};

TEST_F(WorldObjectsTest, ADaysSoilCropsTorchesBoxesEquipmentAndTrapsCrossTheNight) {
    Load();
    Place("TilledGround", {10.5f, 20.5f});
    Place("TilledGround", {11.5f, 20.5f}).GetComponent<TilledGroundScript>()->isFertilized = true;
    // Soil and crop share a position here; the tag passed to The keeps them apart. The tomato is
    // watered and the potato is not, so only the tomato should go from growth day 3 to 4.
    auto& watered = *Place("TomatoCrop", {10.5f, 20.5f}).GetComponent<CropScript>();
    watered.cropGrowthDay = 3;
    watered.isWatered = true;
    watered.cropPlantDay = -2;
    watered.lastDayWatered = 1;
    auto& dry = *Place("PotatoCrop", {11.5f, 20.5f}).GetComponent<CropScript>();
    dry.cropGrowthDay = 3;
    dry.killCrop = true;
    dry.lastDayPicked = 1;
    Place("PlacedTorch", {4.5f, 7.5f});
    StorageBoxInventory& box = PlaceBox({12.5f, 3.5f});
    // Stacks at the first and the last two slots, with empty ones between, show whether empty
    // slots hold their place in the record. The three indexes are distinct only if the box has at
    // least three slots.
    const size_t last = box.storageBoxList.size() - 1;
    box.storageBoxList[0] = &Stack("WormBait", 4);
    box.storageBoxList[last - 1] = &Stack("StoneAxe", 1);
    box.storageBoxList[last] = &Stack("StoneCan", 1);
    auto& cauldron = *Place("PlacedCauldron", {3.5f, 3.5f}).GetComponent<CraftingObjectScript>();
    // The index has to be one the cauldron really has an input for, or loading would drop the work
    // and the checks on it below would fail.
    cauldron.isOccupied = true;
    cauldron.indexOfItemBeingCrafted = 1;
    cauldron.craftingMinuteCounter = 30;
    Place("PlacedBrewingBarrel", {4.5f, 3.5f});
    const std::vector<std::string> statuses{"Worm", "Paste", "Full2", "Placed", "Maggot", "Empty"};
    // The loop stops at the shorter of the two lists, but the expectation at the end still needs
    // exactly six traps.
    for (size_t k = 0; k < save->fishTraps.size() && k < statuses.size(); ++k)
        save->fishTraps[k]->GetComponent<FishTrapScript>()->currentStatus = statuses[k];
    lms->numberOfMinutesPassedInDay = 200;  // the night skips the day's last 16 minutes

    // The references box, watered, dry and cauldron belong to the evening's objects. From here on
    // everything is looked up again in the morning's scene.
    EndTheDay();

    EXPECT_EQ(Positions("TilledGround"), (std::vector<Vector2>{{10.5f, 20.5f}, {11.5f, 20.5f}}));
    EXPECT_FALSE(The<TilledGroundScript>("TilledGround", {10.5f, 20.5f}).isFertilized);
    EXPECT_TRUE(The<TilledGroundScript>("TilledGround", {11.5f, 20.5f}).isFertilized);
    const auto& tomato = The<CropScript>("CropObject", {10.5f, 20.5f});
    EXPECT_EQ(tomato.cropName, "Tomato");
    EXPECT_EQ(tomato.cropGrowthDay, 4) << "watered today: a day of growth";
    EXPECT_EQ(tomato.cropPlantDay, -2);
    EXPECT_EQ(tomato.lastDayWatered, 1);
    EXPECT_FALSE(tomato.isWatered) << "every morning's crop starts dry";
    const auto& potato = The<CropScript>("CropObject", {11.5f, 20.5f});
    EXPECT_EQ(potato.cropName, "Potato");
    EXPECT_EQ(potato.cropGrowthDay, 3);
    EXPECT_TRUE(potato.killCrop);
    EXPECT_EQ(potato.lastDayPicked, 1);
    EXPECT_EQ(Positions("Torch"), (std::vector<Vector2>{{4.5f, 7.5f}}));
    // The list has last + 1 entries, so the comparison also demands that the box comes back with
    // as many slots as it had.
    std::vector<std::string> contents(last + 1, "-");
    contents[0] = "WormBait x4";
    contents[last - 1] = "StoneAxe x1";
    contents[last] = "StoneCan x1";
    EXPECT_EQ(BoxAt({12.5f, 3.5f}), contents);
    const auto& cooking = The<CraftingObjectScript>("CraftingEquipment", {3.5f, 3.5f});
    EXPECT_EQ(cooking.typeOfCraftingObject, "Cauldron");
    EXPECT_TRUE(cooking.isOccupied);
    EXPECT_EQ(cooking.indexOfItemBeingCrafted, 1);
    // 30 minutes were left and the night skips 16, which leaves 14. As that is above zero the
    // piece is still occupied.
    EXPECT_EQ(cooking.craftingMinuteCounter, 14);
    EXPECT_EQ(The<CraftingObjectScript>("CraftingEquipment", {4.5f, 3.5f}).typeOfCraftingObject,
              "BrewingBarrel");
    // Worm becomes Full3, Paste Full1 and Maggot Full2, while Full2, Placed and Empty stay as they
    // were.
    EXPECT_EQ(TrapStatuses(),
              (std::vector<std::string>{"Full3", "Full1", "Full2", "Placed", "Full2", "Empty"}))
        << "a baited trap fills overnight";
}

// Compares the literal text in the store, which a save and load alone could not pin down: a
// changed format that still read back its own output would pass there and fail here.
TEST_F(WorldObjectsTest, TheRecordsAreTheWrittenFormat) {
    Load();
    Place("TilledGround", {12.5f, 3.5f}).GetComponent<TilledGroundScript>()->isFertilized = true;
    StorageBoxInventory& box = PlaceBox({12.5f, 3.5f});
    box.storageBoxList[0] = &Stack("WormBait", 4);
    box.storageBoxList[2] = &Stack("StoneAxe", 1);
    // Taken before the day ends, while box still refers to the object that was placed.
    const size_t slots = box.storageBoxList.size();
    EndTheDay();
    // A box record is its position and then a name and count for each slot, with "null,0" for an
    // empty one. Slots 0 to 2 are spelled out and the loop adds the rest.
    std::string pairs = "WormBait,4,null,0,StoneAxe,1";
    for (size_t k = 3; k < slots; ++k) pairs += ",null,0";
    EXPECT_EQ(store.GetString("StorageBoxesInScene"), "12.5,3.5," + pairs);
    EXPECT_EQ(store.GetString("TilledGroundInScene"), "12.5,3.5,True");
    EXPECT_EQ(store.GetString("TorchesInScene"), "") << "no torches: the empty record";
    EXPECT_EQ(store.GetString("CropObjectsInScene"), "");
}

TEST_F(WorldObjectsTest, ABoxMadeFromItsTemplateHoldsOnlyItsSavedContents) {
    Load();
    GameObject* boxTemplate = scene->FindTemplate("PlacedStorageBox");
    // A reference to the template's own list, so the axe put in slot 1 belongs to what later boxes
    // are made from.
    auto& held = boxTemplate->GetComponent<StorageBoxInventory>()->storageBoxList;
    held[1] = items->InventoryGetItem("StoneAxe");  // a template that comes with an axe
    store.SetString("StorageBoxesInScene", "1.5,1.5,WormBait,2");
    // Called directly, because the record was stored only after Load had run. The record names
    // slot 0 alone, so slot 1 must come out empty and not with the template's axe.
    save->SetStorageBoxes();
    std::vector<std::string> contents(held.size(), "-");
    contents[0] = "WormBait x2";
    EXPECT_EQ(BoxAt({1.5f, 1.5f}), contents);
}

// Each case is a record as an older build or a damaged file may hold it, and what stands the next morning.
TEST_F(WorldObjectsTest, ADamagedRecordMakesAgainWhatIsSound) {
    // The record is stored under key, and made lists where objects with the tag should stand, in
    // the order Positions sorts them.
    struct Case {
        const char* key;
        std::string record;
        const char* tag;
        std::vector<Vector2> made;
    };
    // The second torch case is about places off the map: 79.5,59.5 is kept while 80.5 and the
    // negative coordinates are dropped. Bench is no known piece yet still makes one, and a box
    // needs only a sound position, so "1.5,4.5,WormBait" keeps the box although its pair lacks a
    // count.
    const std::vector<Case> cases{
        {"TorchesInScene",
         "1.5,2.5;null;;x,1;1.5;2.5,nan;inf,1;1e39,2;3.5,4.5,9;5.5,6.5",
         "Torch",
         {{1.5f, 2.5f}, {5.5f, 6.5f}}},
        {"TorchesInScene",
         "1.5,2.5;4000005.5,2.5;-0.5,2.5;1.5,-3.5;79.5,59.5;80.5,2.5",
         "Torch",
         {{1.5f, 2.5f}, {79.5f, 59.5f}}},
        {"TilledGroundInScene",
         "1.5,2.5,True;1.5,3.5,yes;1.5,4.5;1.5,5.5,false,1;1.5,6.5,FALSE",
         "TilledGround",
         {{1.5f, 2.5f}, {1.5f, 6.5f}}},
        {"CropObjectsInScene",
         "1.5,2.5,Tomato,1,2,1,False,0;1.5,3.5,Dragonfruit,1,2,1,False,0;1.5,4.5,,1,2,1,False,0;"
         "1.5,5.5,Tomato,1,99999999999,1,False,0;1.5,6.5,Tomato,1,2,1,False",
         "CropObject",
         {{1.5f, 2.5f}}},
        {"CraftingEquipmentInScene",
         "1.5,2.5,Cauldron,True,0,5;1.5,3.5,Cauldron,True,0;1.5,4.5,Bench,False,0,0",
         "CraftingEquipment",
         {{1.5f, 2.5f}, {1.5f, 4.5f}}},
        {"StorageBoxesInScene",
         "1.5,2.5;1.5,x,WormBait,1;1.5,4.5,WormBait",
         "StorageBox",
         {{1.5f, 2.5f}, {1.5f, 4.5f}}},
    };
    // The store is emptied first so that each load sees one record alone and nothing from the case
    // before.
    for (const Case& c : cases) {
        store.DeleteAll();
        store.SetString(c.key, c.record);
        Load();
        EXPECT_EQ(Positions(c.tag), c.made) << c.key << " = " << c.record;
    }
}

TEST_F(WorldObjectsTest, ABoxWithMorePairsThanSlotsKeepsWhatFits) {
    std::string record = "1.5,2.5";
    // The pairs run Tomato,1 then Dragon,3 then Tomato,-1 then Tomato,4 and so on up to
    // Tomato,100. Each count is the slot index plus one, so a stack in the wrong slot shows by its
    // number.
    for (size_t k = 0; k < 100; ++k)
        record += k == 1 ? ",Dragon,3" : k == 2 ? ",Tomato,-1" : ",Tomato," + std::to_string(k + 1);
    store.SetString("StorageBoxesInScene", record);
    Load();
    const std::vector<std::string> box = BoxAt({1.5f, 2.5f});
    // Fatal on purpose, since the next lines index slots 0 to 2 directly.
    ASSERT_GE(box.size(), 3u);
    EXPECT_EQ(box[0], "Tomato x1");
    EXPECT_EQ(box[1], "-") << "an unknown name";
    EXPECT_EQ(box[2], "-") << "a count below 1";
    // The two bad pairs use up their slots: the fourth pair still lands in slot 3 with a count of
    // 4 and does not move up.
    for (size_t k = 3; k < box.size(); ++k) EXPECT_EQ(box[k], "Tomato x" + std::to_string(k + 1));
}

TEST_F(WorldObjectsTest, WorkOnAnInputThePieceDoesNotHaveIsDropped) {
    store.SetString("CraftingEquipmentInScene",
                    "1.5,2.5,Cauldron,True,99,40;2.5,2.5,Cauldron,True,-1,40;3.5,2.5,Cauldron,True,1,40");
    Load();
    // Indexes 99 and -1 lie outside the inputs on either side. The pieces themselves are still
    // made and only their work is reset to idle; index 1 in the third entry is the sound
    // counterpart.
    for (float x : {1.5f, 2.5f}) {
        const auto& idle = The<CraftingObjectScript>("CraftingEquipment", {x, 2.5f});
        EXPECT_FALSE(idle.isOccupied) << x;
        EXPECT_EQ(idle.indexOfItemBeingCrafted, 0) << x;
        EXPECT_EQ(idle.craftingMinuteCounter, 0) << x;
    }
    EXPECT_TRUE(The<CraftingObjectScript>("CraftingEquipment", {3.5f, 2.5f}).isOccupied);
}

TEST_F(WorldObjectsTest, TrapStatusesFollowTheirTrapsAndNoMore) {
    // Nine entries meet six traps. An unreadable entry still counts as a place, so Placed reaches
    // the fourth trap, and the last three Worms have no trap to go to. The first Worm already
    // reads Full3 although no day was ended, so the filling comes with loading.
    store.SetString("FishTraps", "Worm;;Full2,1;Placed;Kraken;Empty;Worm;Worm;Worm");
    Load();
    EXPECT_EQ(TrapStatuses(),
              (std::vector<std::string>{"Full3", "Empty", "Empty", "Placed", "Empty", "Empty"}))
        << "an entry that does not read keeps the scene's status";
}

}  // namespace
}  // namespace furrow::testing
