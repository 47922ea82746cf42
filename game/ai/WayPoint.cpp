#include "game/ai/WayPoint.h"

namespace game {
namespace {

const auto s_type = ComponentType<WayPoint>("WayPoint");

}  // namespace
}  // namespace game
