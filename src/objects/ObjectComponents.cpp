#include "objects/ObjectComponents.hpp"

#include "objects/CellBlocker.hpp"
#include "objects/DepthSorter.hpp"

namespace furrow {

void ObjectComponents::Register(ComponentRegistry& registry) {
    registry.Add<CellBlocker>();
    registry.Add<DepthSorter>();
}

}  // namespace furrow
