/*
 * Adds LMSSave to the component registry that the caller passes in.
 */
#include "save/SaveComponents.hpp"

#include "save/LMSSave.hpp"

namespace furrow {

void SaveComponents::Register(ComponentRegistry& registry) {
    registry.Add<LMSSave>();
}

}  // namespace furrow
