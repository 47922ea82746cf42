/*
 * Registers RectMask2D without fields, since the class is an empty marker.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/ComponentType.h"

namespace engine {

namespace {
const auto s_type = ComponentType<RectMask2D>("RectMask2D");
}  // namespace

}  // namespace engine
