/*
 * Checks how the registry finds templates by name. Items are looked up by item name through seven
 * lists in a fixed order, and the first match wins; planted crops sit in a list of their own,
 * searched by crop name through a separate method. Both lookups give null when nothing matches.
 * The lists are filled directly, and no frame is run.
 */
#include "ItemsFixture.hpp"
#include "items/LMSItems.hpp"

namespace furrow {
namespace {

using testing::ItemsFixture;

// Stands in for the planted crop's component: the registry reads only its crop name.
class CropScript : public ComponentOf<CropScript> {
public:
    // This class is local to the test, so the registry cannot refer to its type. It can reach the
    // component only through this name and the field names given in Fields, which must therefore
    // keep their exact spelling.
    static constexpr std::string_view kClassName = "CropScript";
    int cropMaxDay = 0;
    std::string cropName;
    void Fields(FieldVisitor& v) override {
        v("cropMaxDay", cropMaxDay);
        v("cropName", cropName);
    }
};

class LMSItemsTest : public ItemsFixture {
protected:
    // Takes the object's name and the crop name separately, so a test can show which of the two a
    // lookup goes by.
    GameObject& PlantedCrop(const std::string& objectName, const std::string& cropName) {
        GameObject& t = scene->CreateTemplate(objectName);
        t.AddComponent<CropScript>().cropName = cropName;
        return t;
    }
    LMSItems items;
};

TEST_F(LMSItemsTest, SearchesTheListsInTheirFixedOrder) {
    // Every list holds a template named "Twin" except the ones searched after the first that does.
    GameObject& inSeeds = Template("Twin");
    // Assigned before the seeds, yet found after them: the order of the lists decides, not the
    // order in which they were filled.
    GameObject& inMisc = Template("Twin");
    items.miscellaneous = {&inMisc};
    items.seeds = {&Template("TomatoSeeds"), &inSeeds};
    EXPECT_EQ(items.InventoryGetItem("Twin"), &inSeeds);

    // Each list is compared with its neighbour only, which is enough to fix the whole order. The
    // planted crops are absent because item lookups do not search them.
    const std::vector<LMSItems::TemplateList LMSItems::*> order{
        &LMSItems::tools,  &LMSItems::seeds,  &LMSItems::crops,        &LMSItems::ores,
        &LMSItems::fruits, &LMSItems::fishes, &LMSItems::miscellaneous};
    for (size_t later = 1; later < order.size(); ++later) {
        LMSItems registry;
        GameObject& first = Template("Same");
        GameObject& second = Template("Same");
        // The later list is filled first, so a lookup that followed the order of filling would
        // return the wrong template.
        registry.*order[later] = {&second};
        registry.*order[later - 1] = {&first};
        EXPECT_EQ(registry.InventoryGetItem("Same"), &first) << "list " << later - 1 << " before " << later;
    }
}

TEST_F(LMSItemsTest, TheFirstMatchInAListWins) {
    GameObject& a = Template("Wood");
    GameObject& b = Template("Wood");
    items.miscellaneous = {Ref<GameObject>(), &a, &b};  // an empty entry is passed over
    EXPECT_EQ(items.InventoryGetItem("Wood"), &a);
}

TEST_F(LMSItemsTest, NamesMustMatchExactly) {
    items.tools = {&Template("StoneAxe")};
    // No case folding and no trimming takes place, and an empty name finds nothing.
    EXPECT_EQ(items.InventoryGetItem("stoneaxe"), nullptr);
    EXPECT_EQ(items.InventoryGetItem("StoneAxe "), nullptr);
    EXPECT_EQ(items.InventoryGetItem(""), nullptr);
    EXPECT_NE(items.InventoryGetItem("StoneAxe"), nullptr);
}

TEST_F(LMSItemsTest, PlantedCropsAreNotSearchedForItems) {
    // Carries a matching item name, so only the list it is in keeps it from being found.
    GameObject& planted = Template("Tomato");
    items.plantedCrops = {&planted};
    EXPECT_EQ(items.InventoryGetItem("Tomato"), nullptr);
}

TEST_F(LMSItemsTest, FindsPlantedCropsByTheirCropName) {
    // Its object and item names are both "Corn" and it comes first, so the search must pass it and
    // go on to the plant whose crop name matches.
    GameObject& noScript = Template("Corn");  // carries no crop component: skipped
    GameObject& corn = PlantedCrop("CornPlant", "Corn");
    GameObject& tomato = PlantedCrop("TomatoPlant", "Tomato");
    items.plantedCrops = {&noScript, &corn, &tomato};
    items.crops = {&Template("Potato")};
    EXPECT_EQ(items.CropObjectGetItem("Corn"), &corn);
    EXPECT_EQ(items.CropObjectGetItem("Tomato"), &tomato);
    EXPECT_EQ(items.CropObjectGetItem("corn"), nullptr);
    EXPECT_EQ(items.CropObjectGetItem("Potato"), nullptr);  // only planted crops count
}

// Needs no scene, so it runs without the fixture. Both lookups must cope with a registry that
// nobody has filled yet.
TEST(LMSItems, StartsWithEightEmptyLists) {
    LMSItems items;
    for (const auto* list : {&items.tools, &items.seeds, &items.crops, &items.ores, &items.fruits,
                             &items.fishes, &items.plantedCrops, &items.miscellaneous})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(items.InventoryGetItem("StoneAxe"), nullptr);
    EXPECT_EQ(items.CropObjectGetItem("Corn"), nullptr);
}

}  // namespace
}  // namespace furrow
