/*
 * Writes what a slot shows into the components of its scene object and that object's children.
 * Stack, empty and locked slots all go through the same two steps, Show for icon, count and text,
 * then ShowCharges for the bar, so a present part never keeps the previous stack's content. Button
 * and background are set apart from this and are left alone by those steps.
 */
#include "items/InventorySlotView.hpp"

#include "items/InventoryItemDescription.hpp"
#include "items/InventoryItemDescriptionText.hpp"
#include "items/WCcharge.hpp"
#include "platform/Button.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"

namespace furrow {

namespace {

enum Part : size_t { kIcon = 0, kCount = 1, kChargeBar = 2, kDescription = 3 };

// Null both when the child is absent and when it has no T, so callers need a single test.
template <class T>
T* PartOf(const GameObject& slot, Part part) {
    const GameObject* child = slot.Child(part);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void InventorySlotView::ShowStack(const InventoryItemDescription& stack) {
    // A count of 1 or less gives an empty string, which overwrites a number left by an earlier
    // stack.
    Show(stack.itemSprite, stack.itemCount > 1 ? std::to_string(stack.itemCount) : std::string(),
         stack.itemDescription);
    ShowCharges(&stack.gameObject());
}

void InventorySlotView::ShowEmpty(const Sprite* transparentSprite) {
    Show(transparentSprite, {}, std::string(kEmptyText));
    ShowCharges(nullptr);
}

void InventorySlotView::ShowLocked(const Sprite* lockSprite) {
    Show(lockSprite, {}, std::string(kLockedText));
    ShowCharges(nullptr);
}

void InventorySlotView::SetButtonEnabled(bool enabled) {
    if (auto* button = slot_.GetComponent<Button>()) button->interactable = enabled;
}

void InventorySlotView::SetBackground(const Sprite* background) {
    if (auto* image = slot_.GetComponent<Image>()) image->sprite = background;
}

void InventorySlotView::Show(const Sprite* icon, const std::string& count, const std::string& description) {
    if (auto* image = PartOf<Image>(slot_, kIcon)) image->sprite = icon;
    if (auto* label = PartOf<Label>(slot_, kCount)) label->text = count;
    if (auto* holder = PartOf<InventoryItemDescriptionText>(slot_, kDescription))
        holder->itemDescription = description;
}

void InventorySlotView::ShowCharges(const GameObject* stack) {
    GameObject* bar = slot_.Child(kChargeBar);
    if (!bar) return;
    const WCcharge* charge = stack ? stack->GetComponent<WCcharge>() : nullptr;
    // Set before the fill image is looked up, so the bar shows or hides even without one. With an
    // image, 3 of 10 charges fill 0.3.
    bar->SetActive(charge != nullptr);
    const GameObject* fill = bar->Child(0);
    auto* image = fill ? fill->GetComponent<Image>() : nullptr;
    // A can without capacity reads as empty rather than dividing by zero.
    if (charge && image)
        image->fillAmount =
            charge->maxCharges > 0 ? float(charge->currentCharges) / float(charge->maxCharges) : 0;
}

}  // namespace furrow
