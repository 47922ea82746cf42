#include "game/ai/SpawnPointEnemy.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnPointEnemy>("SpawnPointEnemy");

}  // namespace
}  // namespace game
