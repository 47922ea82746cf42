/*
 * Registers the money pickup's level-data fields and, on expiry, books its value as wasted.
 */
#include "game/core/Pickup_Money.h"

#include "game/core/Game.h"

namespace game {
namespace {

const auto s_type = ComponentType<Pickup_Money>("Pickup_Money")
                        .Field("m_OnActivationEffects", &Pickup_Money::m_OnActivationEffects)
                        .Field("m_OnPickupEffects", &Pickup_Money::m_OnPickupEffects)
                        .Field("m_OnExpirationEffects", &Pickup_Money::m_OnExpirationEffects)
                        .Field("m_Amount", &Pickup_Money::m_Amount);

}  // namespace

void Pickup_Money::OnExpiration() {
    // The whole amount is added, so a pickup worth 5 raises the count by 5.
    if (Game* game = Game::Instance()) game->MissionResultData.WastedMoneyBags += m_Amount;
}

}  // namespace game
