/*
 * Registers the horizontal layout group as a component type by name.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentType.h"

namespace engine {

namespace {
const auto s_type = ComponentType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
}  // namespace

}  // namespace engine
