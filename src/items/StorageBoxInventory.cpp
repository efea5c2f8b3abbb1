#include "items/StorageBoxInventory.hpp"

#include "platform/LaterWork.hpp"

namespace furrow {

void StorageBoxInventory::ClearInventory() {
    FURROW_LATER_WORK(StorageBoxInventory::ClearInventory, "storage boxes");
}

void StorageBoxInventory::OpenStorageBox() {
    FURROW_LATER_WORK(StorageBoxInventory::OpenStorageBox, "storage boxes");
}

}  // namespace furrow
