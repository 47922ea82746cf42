/*
 * Pays out a random sum through the player component once the base class reports the pickup.
 */
#include "game/core/Award_Money.h"

#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"

namespace game {
namespace {

const auto s_type = ComponentType<Award_Money>("Award_Money")
                        .Field("m_MoneyRangeMin", &Award_Money::m_MoneyRangeMin)
                        .Field("m_MoneyRangeMax", &Award_Money::m_MoneyRangeMax);

}  // namespace

void Award_Money::OnPickedUp() {
    ComponentPlayer* player = Player::Instance();
    // The call can come well after the pickup, so the player may be gone; then nothing is paid.
    if (player == nullptr) return;
    // The random range excludes its upper end.
    player->MoneyPickedUp(Random::Range(m_MoneyRangeMin, m_MoneyRangeMax + 1), MoneyTextId);
}

}  // namespace game
