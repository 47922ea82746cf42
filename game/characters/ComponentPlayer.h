#pragma once
// The component that makes an AgentHuman the player. When the mission spawns the agent
// ("Activate") it becomes Player::Instance, sizes the agent's character controller to the standing
// height and restores full health; on its first frame it marks the blackboard as the player's and
// calms its mood. StopMove holds the player still (cutscenes, the end of a mission) and releases it.
//
// Level data: {"type": "ComponentPlayer", "fields": {"HeightStand": 1.72}} beside the AgentHuman.

#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class SpawnPointPlayer;

class ComponentPlayer : public Component {
public:
    // Finds the agent of the same object.
    void Awake() override;
    void Start() override;

    // "Activate" with the zone's player spawn point.
    void Activate(SpawnPointPlayer* spawn);
    // Stops (true) or releases (false) the agent; either way it is at its move target and kills
    // nothing.
    void StopMove(bool stop);

    AgentHuman* Owner() const;

    float HeightStand = 1.72f;  // metres, standing height; sizes the character controller

private:
    Ref<AgentHuman> m_Owner;
};

}  // namespace game
