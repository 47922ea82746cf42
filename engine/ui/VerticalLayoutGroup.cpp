/*
 * Registers VerticalLayoutGroup by name, with no data fields of its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/ComponentType.h"

namespace engine {

namespace {
const auto s_type = ComponentType<VerticalLayoutGroup>("VerticalLayoutGroup");
}  // namespace

}  // namespace engine
