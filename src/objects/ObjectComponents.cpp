/*
 * Enters the farm objects' component classes into the registry the caller passes in, one Add per
 * class, and keeps nothing itself.
 */
#include "objects/ObjectComponents.hpp"

#include "objects/CellBlocker.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/CropsDataAsset.hpp"
#include "objects/DepthSorter.hpp"
#include "objects/FishTrapScript.hpp"
#include "objects/FruitTreesScript.hpp"
#include "objects/MetricsScript.hpp"
#include "objects/PierParent.hpp"
#include "objects/RockObjScript.hpp"
#include "objects/RocksDataAsset.hpp"
#include "objects/TilledGroundScript.hpp"
#include "objects/TorchScript.hpp"
#include "objects/TreeObjScript.hpp"
#include "objects/TreeScript.hpp"
#include "objects/TreeTop.hpp"
#include "objects/WateringEffect.hpp"

namespace furrow {

// A new component class here needs both its header above and its own Add line, and the
// registration has to run before content that names the class is read. PlacedObject and
// HarvestedCrop are absent because they are plain types rather than components.
void ObjectComponents::Register(ComponentRegistry& registry) {
    registry.Add<CellBlocker>();
    registry.Add<DepthSorter>();
    registry.Add<TilledGroundScript>();
    registry.Add<CropScript>();
    registry.Add<CropsDataAsset>();
    registry.Add<WateringEffect>();
    registry.Add<FruitTreesScript>();
    registry.Add<FishTrapScript>();
    registry.Add<PierParent>();
    registry.Add<CraftingObjectScript>();
    registry.Add<TorchScript>();
    registry.Add<MetricsScript>();
    registry.Add<TreeObjScript>();
    registry.Add<TreeScript>();
    registry.Add<TreeTop>();
    registry.Add<RocksDataAsset>();
    registry.Add<RockObjScript>();
}

}  // namespace furrow
