// The item catalogue and the content files that name items: every name the code tests exists with
// its type, and every item a crop, tree, rock, shop or recipe uses is in the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace furrow {
namespace {

using nlohmann::json;

// Parsing runs with exceptions off, so bad text gives a discarded value instead of a throw. After
// a failure the caller gets an empty object: asking that for "crops" yields a null of size 0, and
// the caller's own size check then fails as well.
json ReadData(const std::string& file) {
    const std::string path = std::string(FURROW_SOURCE_DIR) + "/assets/data/" + file;
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    json doc = json::parse(in, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << path << " is not valid JSON";
    return doc.is_discarded() ? json::object() : doc;
}

// Holds the catalogue once for the whole suite, keyed by item name; the tests only read it.
class ItemCatalogueTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite. A later record with the same
    // name overwrites the earlier one here, which is why the field test compares the map's size
    // with the length of the list.
    static void SetUpTestSuite() {
        for (const json& item : ReadData("items.json").value("items", json::array())) {
            items_[item.value("itemName", "")] = item;
        }
    }

    // The pointer leads into the map and stays valid as long as the map is left alone. It is null
    // for an unknown name, so check it before use.
    static const json* Item(const std::string& name) {
        const auto it = items_.find(name);
        return it == items_.end() ? nullptr : &it->second;
    }
    // The failure is not fatal, so a loop over many names reports each one that is missing;
    // context tells which file or owner used the name.
    static void ExpectItem(const std::string& name, const std::string& context) {
        EXPECT_NE(Item(name), nullptr) << context << " names " << name << ", which is not in items.json";
    }
    // An unknown item counts as 0, so a missing product fails the price comparison rather than
    // dereferencing null.
    static int Price(const std::string& name) {
        return Item(name) ? (*Item(name))["sellingPrice"].get<int>() : 0;
    }

    static std::map<std::string, json> items_;
};

// A static member that is not inline needs this one definition outside the class, or the test does
// not link.
std::map<std::string, json> ItemCatalogueTest::items_;

// The basic tier is left out because it has no axe, pick or rod among the names tested; TypedNames
// lists WoddenHoe and WoddenCan by themselves.
const std::vector<std::string> Tiers = {"Stone", "Copper", "Silver", "Gold"};

// The item types the code gives meaning to, with the names that must carry them.
std::vector<std::pair<std::string, std::string>> TypedNames() {
    // Eleven single names come first. The loops below add 16 tools, 24 seeds and crops and 4
    // fruits, which makes 55 pairs.
    std::vector<std::pair<std::string, std::string>> out = {
        {"WoddenHoe", "Hoe"},
        {"WoddenCan", "WateringCan"},
        {"Fertilizer", "Fertilizer"},
        {"Torch", "Torch"},
        {"StorageBox", "StorageBox"},
        {"Cauldron", "Cauldron"},
        {"BrewingBarrel", "BrewingBarrel"},
        {"FishTrap", "FishTrap"},
        {"WormBait", "Bait"},
        {"MaggotBait", "Bait"},
        {"PasteBait", "Bait"},
    };
    // The type is not simply the end of the name: StoneCan must be a WateringCan, while StoneAxe
    // is an Axe.
    for (const std::string& tier : Tiers) {
        out.push_back({tier + "Axe", "Axe"});
        out.push_back({tier + "Can", "WateringCan"});
        out.push_back({tier + "Pick", "Pick"});
        out.push_back({tier + "Hoe", "Hoe"});
    }
    // Each crop gives two pairs, so Corn asks for CornSeeds of type Seeds and for Corn of type
    // Crop.
    for (const char* crop : {"Tomato", "Corn", "Potato", "Strawberry", "Rice", "Chilli", "Cucumber",
                             "Pumpkin", "Cabbage", "Carrot", "Garlic", "Cauliflower"}) {
        out.push_back({std::string(crop) + "Seeds", "Seeds"});
        out.push_back({crop, "Crop"});
    }
    for (const char* fruit : {"Apple", "Mango", "Orange", "Peach"}) out.push_back({fruit, "Fruit"});
    return out;
}

// Checks the type and range of each field separately, so one run lists the faults of many records.
// The other tests read these fields without checking their type first, so a failure here may
// explain failures there.
TEST_F(ItemCatalogueTest, EveryRecordHasEveryFieldOfTheRightKind) {
    ASSERT_GE(items_.size(), 80u);
    const std::set<std::string> categories = {"tools",  "seeds",  "crops",        "ores",
                                              "fruits", "fishes", "miscellaneous"};
    // Collects the order numbers seen so far; insert reports false for a number already present,
    // which marks the second item that uses it.
    std::set<int> orders;
    for (const auto& [name, item] : items_) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(item["itemType"].is_string()) << name;
        EXPECT_TRUE(item["maxItemCount"].is_number_integer() && item["maxItemCount"].get<int>() >= 1) << name;
        // The picture name is derived from the item name, so Apple must use "item/Apple" and
        // renaming an item means renaming its sprite.
        EXPECT_EQ(item.value("itemSprite", ""), "item/" + name) << name;
        EXPECT_TRUE(item["order"].is_number_integer()) << name;
        EXPECT_TRUE(item["isSaleable"].is_boolean()) << name;
        EXPECT_TRUE(item["sellingPrice"].is_number_integer() && item["sellingPrice"].get<int>() >= 0) << name;
        EXPECT_TRUE(item["itemJournalName"].is_string()) << name;
        EXPECT_FALSE(item.value("itemDescription", "").empty()) << name;
        EXPECT_TRUE(categories.count(item.value("category", ""))) << name;
        // Reading a string as an int would throw and end the test, so only a number goes on to the
        // uniqueness check.
        if (item["order"].is_number_integer()) {
            EXPECT_TRUE(orders.insert(item["order"].get<int>()).second) << name << " shares its order";
        }
    }
    // The map keeps one record per name, so a list of 81 records with one repeated name leaves 80
    // in the map and fails here.
    EXPECT_EQ(items_.size(), ReadData("items.json")["items"].size()) << "two records share a name";
}

TEST_F(ItemCatalogueTest, NamesTheCodeTestsExistWithTheirTypes) {
    for (const auto& [name, type] : TypedNames()) {
        const json* item = Item(name);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ((*item)["itemType"], type) << name;
    }
    // Rods are checked for existence alone, since no type is required of them in TypedNames.
    for (const std::string& tier : Tiers) ExpectItem(tier + "Rod", "the tool strength table");
    ExpectItem("EnergyPotion", "the energy potion rule");
}

TEST_F(ItemCatalogueTest, ToolsAreNeitherSoldNorJournaledAndDoNotStack) {
    for (const auto& [name, item] : items_) {
        // Anything outside the tools must be saleable at a price above 0 and use its own name as
        // journal name. The recipe test leans on that last rule when it compares journal names
        // with item names.
        if (item["category"] != "tools") {
            EXPECT_TRUE(item["isSaleable"].get<bool>()) << name;
            EXPECT_GT(item["sellingPrice"].get<int>(), 0) << name;
            EXPECT_EQ(item["itemJournalName"], name) << name;
            continue;
        }
        EXPECT_FALSE(item["isSaleable"].get<bool>()) << name;
        // This is the text "Null", not a JSON null; a real null would fail the comparison.
        EXPECT_EQ(item["itemJournalName"], "Null") << name;
        EXPECT_EQ(item["maxItemCount"], 1) << name;
    }
}

// A can must start full, with current charges equal to the maximum. Seeds are tied to their crop
// by name: a record that plants Corn has to be called CornSeeds.
TEST_F(ItemCatalogueTest, CansCarryChargesAndSeedsTheirCrop) {
    for (const auto& [name, item] : items_) {
        if (item["itemType"] == "WateringCan") {
            ASSERT_TRUE(item.contains("WCcharge")) << name;
            EXPECT_GT(item["WCcharge"]["maxCharges"].get<int>(), 0) << name;
            EXPECT_EQ(item["WCcharge"]["currentCharges"], item["WCcharge"]["maxCharges"]) << name;
        }
        if (item["itemType"] == "Seeds") {
            ASSERT_TRUE(item.contains("SeedsScript")) << name;
            EXPECT_EQ(item["SeedsScript"]["cropNameToPlant"].get<std::string>() + "Seeds", name);
        }
    }
}

// Follows each crop to its seed item and back, so the two files must agree on both the crop's name
// and its season.
TEST_F(ItemCatalogueTest, CropsNameCatalogueItemsAndMatchTheirSeeds) {
    const json crops = ReadData("crops.json")["crops"];
    // Twelve crops, which the last check divides into four for each of three seasons; adding a
    // crop means changing both numbers.
    ASSERT_EQ(crops.size(), 12u);
    std::map<std::string, int> perSeason;
    for (const json& crop : crops) {
        const std::string name = crop["cropName"];
        const json* seed = Item(crop["seedItem"]);
        ASSERT_NE(seed, nullptr) << name;
        EXPECT_EQ((*seed)["SeedsScript"]["cropNameToPlant"], name);
        EXPECT_EQ((*seed)["SeedsScript"]["season"], crop["growWeather"]) << name;
        // The map starts a season it has not met at 0, so a misspelt season becomes an extra key
        // and fails the final comparison.
        ++perSeason[crop["growWeather"]];
        ASSERT_EQ(crop["harvestedCropList"].size(), 3u) << name << " needs the two fertilised harvests too";
        for (const json& harvest : crop["harvestedCropList"]) ExpectItem(harvest["itemName"], name);
        // The two lists are paired by position, one sprite for each growth day.
        EXPECT_EQ(crop["growthDays"].size(), crop["growthStageSprites"].size()) << name;
        int previous = 1;  // stages start at growth day 2, before that the sown look shows
        for (const json& day : crop["growthDays"]) {
            // Days must rise strictly: 2, 4, 6 passes, while 2, 2 fails because the second 2 is
            // not greater than the first. After the loop, previous holds the last stage's day,
            // which must come before cropMaxDay.
            EXPECT_GT(day.get<int>(), previous) << name;
            previous = day.get<int>();
        }
        EXPECT_LT(previous, crop["cropMaxDay"].get<int>()) << name;
        // Compares two booleans, so it fails both for a pickable crop without a picked sprite and
        // for a sprite on a crop that cannot be picked.
        EXPECT_EQ(crop.contains("pickedCropSprite"), crop["isPickable"].get<bool>()) << name;
    }
    EXPECT_EQ(perSeason, (std::map<std::string, int>{{"Summer", 4}, {"Monsoon", 4}, {"Winter", 4}}));
}

// The map's templates (assets/scenes/mapobjects.json) name the wood, the ores and the tools that work.
TEST_F(ItemCatalogueTest, TreesRocksAndFruitTreesNameCatalogueItems) {
    // Opened directly because ReadData looks only under assets/data.
    std::ifstream in(std::string(FURROW_SOURCE_DIR) + "/assets/scenes/mapobjects.json");
    const json templates = json::parse(in, nullptr, false).value("templates", json::array());
    // Rock kinds and the rocks that use them are gathered in one pass and compared afterwards, so
    // a rock may stand before its kind in the file.
    std::set<std::string> rockKinds;
    std::vector<std::string> rocks;
    int trees = 0;
    for (const json& t : templates)
        for (const json& c : t.value("components", json::array())) {
            const std::string type = c.value("type", "");
            const std::string where = "mapobjects.json #" + t.value("name", "");
            if (type == "TreeScript") {
                ++trees;
                // A template reference carries a one-character prefix before the item name;
                // substr(1) drops it, since the catalogue is keyed by the bare name. The rock's
                // itemDrop below is treated the same way.
                for (const json& wood : c["woodPickUpTemplates"])
                    ExpectItem(wood.get<std::string>().substr(1), where);
                EXPECT_EQ(c["treeDataAssets"].size(), 5u) << where;
            }
            if (type == "RocksDataAsset") {
                rockKinds.insert(c["rockName"].get<std::string>());
                ExpectItem(c["itemDrop"].get<std::string>().substr(1), where);
            }
            if (type == "RockObjScript") rocks.push_back(c["rockName"]);
            if (type == "InteractScript")
                for (const json& tool : c["interactableItemsList"]) ExpectItem(tool, where);
        }
    // The exact counts also keep the test from passing when the loop found no templates at all.
    EXPECT_EQ(trees, 1);
    EXPECT_EQ(rocks.size(), 8u);
    for (const std::string& rock : rocks) EXPECT_TRUE(rockKinds.count(rock)) << rock;

    const json fruitTrees = ReadData("fruittrees.json")["fruitTrees"];
    for (const json& tree : fruitTrees) {
        ExpectItem(tree["fruitDrop"], "fruittrees.json");
        // Being in the catalogue is not enough: the drop must have the type Fruit, which the
        // recipe test accepts as an input.
        EXPECT_EQ((*Item(tree["fruitDrop"]))["itemType"], "Fruit") << tree["fruitTreeName"];
    }
}

// Checks the opening hours of three sellers and the price and ingredients of each offer in their
// default, monsoon and winter lists.
TEST_F(ItemCatalogueTest, ShopsSellCatalogueItemsForGoldAndIngredients) {
    const json sellers = ReadData("shops.json")["sellers"];
    ASSERT_EQ(sellers.size(), 3u);
    for (const json& seller : sellers) {
        const std::string who = seller["seller"];
        EXPECT_LT(seller["openingTime"].get<int>(), seller["closingTime"].get<int>()) << who;
        EXPECT_LE(seller["closingTime"].get<int>(), 12) << who << " should close by sunset";
        EXPECT_FALSE(seller["defaultShopObjects"].empty()) << who;
        // Each seller must carry all three keys, even with an empty list, because operator[] on a
        // const json requires the key to exist. Only a herbalist has to fill the seasonal lists;
        // the default list may not be empty for anyone.
        for (const char* list : {"defaultShopObjects", "monsoonShopObjects", "winterShopObjects"}) {
            if (seller["isHerbalist"].get<bool>()) {
                EXPECT_FALSE(seller[list].empty()) << who << " " << list;
            }
            for (const json& entry : seller[list]) {
                ExpectItem(entry["itemName"], who);
                EXPECT_GE(entry["goldCost"].get<int>(), 1) << entry["itemName"];
                // An ingredient and its amount are matched by position, so lists of unequal length
                // would leave one without the other.
                ASSERT_EQ(entry["ingredients"].size(), entry["numberOfIngredients"].size())
                    << entry["itemName"];
                for (const json& ingredient : entry["ingredients"]) ExpectItem(ingredient, who);
                for (const json& n : entry["numberOfIngredients"]) EXPECT_GE(n.get<int>(), 1);
            }
        }
    }
}

// Works in both directions: each recipe's input must be a crop or fruit whose product earns more,
// and each crop and fruit must appear as the input of some recipe.
TEST_F(ItemCatalogueTest, EveryCropAndFruitFeedsARecipeWhoseProductSellsForMore) {
    std::set<std::string> fed;
    const json equipments = ReadData("recipes.json")["craftingEquipment"];
    for (const json& equipment : equipments) {
        ExpectItem(equipment["craftingEquipmentOriginalItem"], "recipes.json");
        const json& inputs = equipment["inputNames"];
        // The inputs, outputs and times are parallel lists read with one index below, so unequal
        // lengths must stop the test before the loop.
        ASSERT_EQ(equipment["outputObjects"].size(), inputs.size());
        ASSERT_EQ(equipment["craftingTimeList"].size(), inputs.size());
        for (size_t i = 0; i < inputs.size(); ++i) {
            const std::string input = inputs[i], output = equipment["outputObjects"][i];
            ExpectItem(output, "recipes.json");
            // The equipment takes only items of type Crop or Fruit, matched by journal name.
            const auto source = std::find_if(items_.begin(), items_.end(), [&](const auto& entry) {
                return entry.second["itemJournalName"] == input;
            });
            // Fatal, because the iterator is dereferenced on the next line.
            ASSERT_NE(source, items_.end()) << input << " is nobody's journal name";
            const std::string type = source->second["itemType"];
            EXPECT_TRUE(type == "Crop" || type == "Fruit") << input;
            // Strictly greater: a product that sells for the same as its input fails.
            EXPECT_GT(Price(output), Price(source->first)) << input << " -> " << output;
            EXPECT_GE(equipment["craftingTimeList"][i].get<int>(), 1) << input;
            fed.insert(input);
        }
    }
    // The set holds journal names while this loop looks up item names. The two agree because items
    // outside the tools must use their own name as journal name.
    for (const auto& [name, item] : items_) {
        if (item["category"] == "crops" || item["category"] == "fruits") {
            EXPECT_TRUE(fed.count(name)) << name;
        }
    }
}

// The player stands one cell back from the cell it taps and faces it; a tool's area lies from that
// cell forward and across, so it never works the player's own cell.
TEST_F(ItemCatalogueTest, HoesAndCansWorkAnAreaFromTheTappedCellForwardThatGrowsWithTheTier) {
    // The forward and across directions of south, east, north and west.
    const struct {
        const char* name;
        // Unit steps on a grid where y grows to the north. Across points along the positive axis
        // for both facings of a pair, so the north area is compared as a mirror image of the south
        // one, not as a half turn.
        int forwardX, forwardY, acrossX, acrossY;
    } facings[] = {
        {"south", 0, -1, 1, 0}, {"east", 1, 0, 0, 1}, {"north", 0, 1, 1, 0}, {"west", -1, 0, 0, 1}};
    for (const char* tool : {"Hoe", "Can"}) {
        // Starts again for each tool, so the basic tier's single cell passes as more than 0 and
        // the stone tier then needs at least two.
        size_t previous = 0;
        // The order matters: each tier is compared with the one before it.
        for (const std::string tier : {"Wodden", "Stone", "Copper", "Silver", "Gold"}) {
            const std::string name = tier + tool;
            SCOPED_TRACE(name);
            ASSERT_NE(Item(name), nullptr);
            // The const reference keeps the temporary returned by value() alive for the rest of
            // the loop body. An item without the component gives an empty object, which then fails
            // on the missing tapped cell.
            const json& area = Item(name)->value("ToolMarkerSetter", json::object());
            // Each direction's area in (forward, across) cells, which all four must share.
            std::set<std::pair<int, int>> shape;
            for (const auto& facing : facings) {
                std::set<std::pair<int, int>> cells;
                for (const json& offset : area.value(facing.name, json::array())) {
                    const int x = offset[0], y = offset[1];
                    // Two dot products turn the offset into steps forward and across. Facing west,
                    // offset (-2, 1) gives forward 2 and across 1; facing south, offset (1, -2)
                    // gives the same (2, 1), so both describe one shape.
                    cells.insert(
                        {x * facing.forwardX + y * facing.forwardY, x * facing.acrossX + y * facing.acrossY});
                }
                EXPECT_TRUE(cells.count({0, 0})) << facing.name << ": the tapped cell itself";
                // The player stands at forward -1, so refusing negative values keeps that cell out
                // of the area.
                EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](auto c) { return c.first >= 0; }))
                    << facing.name << ": nothing behind the tapped cell";
                // The first facing with any cells, normally south, sets the shape that the others
                // must equal.
                if (shape.empty()) shape = cells;
                EXPECT_EQ(cells, shape) << facing.name << " turns the south area";
            }
            if (tier == "Wodden") {
                EXPECT_EQ(shape.size(), 1u) << "a basic tool works one cell";
            }
            EXPECT_GT(shape.size(), previous) << "a better tier works more cells";
            previous = shape.size();
        }
    }
}

}  // namespace
}  // namespace furrow
