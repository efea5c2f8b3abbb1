#pragma once
// The storage-box screen, one panel for every box (the level manager's `storageBoxMenu`): the
// player's inventory on one side and the open box on the other. A tap selects a slot of either side;
// the slider and its plus and minus buttons choose how many units of the selected stack to move, and
// the take or keep button moves them to the other side; each side can be arranged. The right-hand
// panel says "Empty Slot" for an empty selection, and "Inventory Full" or "Storage Box Full" when the
// other side has no room. Like every view it redraws everything from the lists on each tick.
#include <functional>
#include <string>

#include "items/InventorySlots.hpp"
#include "items/StorageBoxInventory.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Component.hpp"
#include "platform/Label.hpp"
#include "platform/Slider.hpp"

namespace furrow {

class StorageBoxScript : public ComponentOf<StorageBoxScript> {
public:
    static constexpr std::string_view kClassName = "StorageBoxScript";
    // The selection's side: the box, or (any other value) the player's inventory.
    static constexpr std::string_view kBoxSide = "StorageBox";
    static constexpr std::string_view kInventorySide = "Inventory";
    // The name of the box side's container, by which a tapped slot tells its side.
    static constexpr std::string_view kBoxContainerName = "StorageBoxContainer";
    static constexpr std::string_view kTakeText = "Take";
    static constexpr std::string_view kKeepText = "Keep";
    static constexpr std::string_view kEmptyText = "Empty Slot";
    static constexpr std::string_view kInventoryFullText = "Inventory Full";
    static constexpr std::string_view kBoxFullText = "Storage Box Full";
    static constexpr std::string_view kTitle = "Inventory";

    Ref<GameObject> container;  // the inventory side's slot views
    int maxInventorySize = 0;
    InventorySlots::Slots inventorySlots;
    Ref<Label> inventoryText;
    Ref<Label> inventoryCountText;
    Ref<CanvasGroup> inventoryTxtGroup;
    Ref<GameObject> boxContainer;  // the box side's slot views
    int maxBoxSize = 0;
    InventorySlots::Slots storageBoxSlots;
    Ref<Label> itemCount;  // "x " and the amount chosen
    Ref<Slider> slider;
    Ref<Label> takeKeepButtonText;
    Ref<Label> messageText;
    Ref<GameObject> rightBottomMainObjects;  // the slider, its buttons and the take/keep button
    Ref<GameObject> messagePanel;            // shown instead of them
    std::string selectedListName{"InventoryContainer"};
    int currentSelectedItem = 0;
    Ref<StorageBoxInventory> storageInventory;  // the box shown; none until one is opened
    const Sprite* lockSprite = nullptr;
    const Sprite* transparentSprite = nullptr;
    const Sprite* invSlotBG = nullptr;
    const Sprite* invSlotSelector = nullptr;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // Finds the slots of both sides, draws once, then hides the screen.
    void Awake() override;
    void Update() override;

    // Every step of the tick, in order; nothing while no box is attached.
    void UpdateFunc();
    void SetInventory();
    void SetStorageBoxInventory();
    // The slider and the take/keep button when the selected stack can move, a message when not.
    void SetRightBottom();
    void SetMarker();
    void SetSliderText();
    // "Inventory" with stacks/size, or a blinking "Inventory Full" when no entry is empty.
    void SetInventoryText();

    // Selects the tapped slot on its own side; the amount starts again from 0.
    void BClick(GameObject& slot);
    // Moves the chosen amount of the selected stack to the other side.
    void TakeKeepButton();
    void AddItemsButton();
    void SubtractItemsButton();
    void ArrangeInventory();
    void ArrangeBox();
    void Close();

    // Units of the stack `currentObj` that `checkerList` can take by the room rule; 0 for none.
    static int MaxItemsThatCanBeAdded(const ItemStacks::List& checkerList, const GameObject* currentObj);
    // Moves up to `units` units of the stack at `index` of `source` into `destination`, one at a time:
    // each joins the first stack of its kind below its maximum, or else starts a new stack (a copy of
    // the source stack, made by `makeStack`) in the first empty entry. Stops early when a unit finds
    // no place; what did not move stays in the source, which is emptied once nothing is left. Returns
    // the units moved.
    using MakeStack = std::function<GameObject*(const GameObject& original)>;
    static int MoveUnits(ItemStacks::List& source, size_t index, ItemStacks::List& destination, int units,
                         const MakeStack& makeStack);

private:
    bool TakingFromBox() const { return selectedListName == kBoxSide; }
    ItemStacks::List* Source() const;
    ItemStacks::List* Destination() const;
    // The selected stack, or null when the selection is empty or lies past its list's end.
    InventoryItemDescription* SelectedStack() const;
    void ShowMessage(std::string_view text);
};

}  // namespace furrow
