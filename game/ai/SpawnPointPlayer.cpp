#include "game/ai/SpawnPointPlayer.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnPointPlayer>("SpawnPointPlayer");

}  // namespace
}  // namespace game
