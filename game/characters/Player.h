#pragma once
// Static access to the player of the running mission: its component (set when the mission spawns
// it, cleared at a checkpoint restart and at each scene change), its position and view direction,
// and the health segment the HUD and the shop count in.

#include "game/foundation/Engine.h"

namespace game {

class ComponentPlayer;

class Player {
public:
    // Hit points per health segment of the HUD and per owned health upgrade.
    static constexpr float HealthSegment = 20.f;

    // Null before the player is spawned and outside a mission.
    static ComponentPlayer* Instance();
    static void SetInstance(ComponentPlayer* player);
    static void ClearInstance();
    // Position and forward vector of the player's agent; zero without a player.
    static Vector3 Pos();
    static Vector3 Dir();

private:
    static inline Ref<ComponentPlayer> s_Instance;
};

}  // namespace game
