#include "game/combat/HitZone.h"

namespace game {
namespace {

const auto s_type = ComponentType<HitZone>("HitZone").Field("DamageModifier", &HitZone::DamageModifier);

}  // namespace
}  // namespace game
