/*
 * Registers the ammo pickup's level-data fields and counts an expired one in the mission result.
 */
#include "game/core/Pickup_Ammo.h"

#include "game/core/Game.h"

namespace game {
namespace {

const auto s_type = ComponentType<Pickup_Ammo>("Pickup_Ammo")
                        .Field("m_OnActivationEffects", &Pickup_Ammo::m_OnActivationEffects)
                        .Field("m_OnPickupEffects", &Pickup_Ammo::m_OnPickupEffects)
                        .Field("m_OnExpirationEffects", &Pickup_Ammo::m_OnExpirationEffects)
                        .Field("m_Amount", &Pickup_Ammo::m_Amount);

}  // namespace

void Pickup_Ammo::OnExpiration() {
    // One expired pickup counts as 1 whatever m_Amount holds, so 30 rounds still add 1.
    if (Game* game = Game::Instance()) game->MissionResultData.WastedMoneyBags += 1;
}

}  // namespace game
