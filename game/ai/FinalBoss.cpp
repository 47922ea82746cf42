#include "game/ai/FinalBoss.h"

namespace game {
namespace {

const auto s_type = ComponentType<FinalBoss>("FinalBoss");

}  // namespace
}  // namespace game
