/*
 * Registers the enemy spawn point as a component whose allowed kinds and sight check level data
 * can set.
 */
#include "game/ai/SpawnPointEnemy.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnPointEnemy>("SpawnPointEnemy")
                        .Field("m_AllowedTypes", &SpawnPointEnemy::m_AllowedTypes)
                        .Field("m_CheckVisibility", &SpawnPointEnemy::m_CheckVisibility);

}  // namespace
}  // namespace game
