#include "game/effects/FluidSurface.h"

namespace game {
namespace {

const auto s_type = ComponentType<FluidSurface>("FluidSurface");

}  // namespace

void FluidSurface::AddDropletAtWorldPos(Vector3 /*pos*/, float /*a*/, float /*b*/) {}

}  // namespace game
