#pragma once
// The item record: what one stack, pickup or item template holds. Every part of the game that
// shows, tests, moves or saves items reads these fields; the record itself has no behaviour.
#include <string>

#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class InventoryItemDescription : public ComponentOf<InventoryItemDescription> {
public:
    static constexpr std::string_view kClassName = "InventoryItemDescription";
    // "Null" as a journal name means the item is never recorded.
    static constexpr std::string_view kNoJournalName = "Null";

    std::string itemName;  // the kind's key: equal names, same kind (exact comparison)
    int itemCount = 0;
    int maxItemCount = 999;
    std::string itemType;
    const Sprite* itemSprite = nullptr;
    int order = 0;
    bool isSaleable = true;
    int sellingPrice = 0;
    std::string itemJournalName{kNoJournalName};
    std::string itemDescription;

    void Fields(FieldVisitor& v) override;
};

}  // namespace furrow
