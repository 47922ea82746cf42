/*
 * Ties a set of flag conditions to a failed mission: Awake installs the callback, Start sets
 * onEvents going, and OnActivate passes the failure to Mission::EndOfMission, which runs the whole
 * end sequence.
 */
#include "game/core/MissionFail.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Mission.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const EnumType<MissionFail::E_Messages> s_messages("MissionFail.E_Messages",
                                                   {{"NONE", MissionFail::E_Messages::NONE},
                                                    {"Death", MissionFail::E_Messages::Death},
                                                    {"Fail", MissionFail::E_Messages::Fail}});
const auto s_type = ComponentType<MissionFail>("MissionFail")
                        .Field("messageType", &MissionFail::messageType)
                        .Field("onEvents", &MissionFail::onEvents);

}  // namespace

void MissionFail::Awake() {
    onEvents.OnActivate = [this] { OnActivate(); };
}

void MissionFail::Start() {
    onEvents.Initialize();
}

// The player is stopped before the mission is looked up, so it halts even when the level has no
// Mission; otherwise EndRoutine stops it again.
void MissionFail::OnActivate() {
    StopPlayer();
    Mission* mission = Mission::Instance();
    if (mission == nullptr) {
        Log::Error(E_LogGroup::Quill,
                   "MissionFail::OnActivate() ... " + FullName() + ": no Mission in the level to end as failed");
        return;
    }
    mission->EndOfMission(false, nullptr);
}

// Having no player, no agent or a dead one is not an error: nothing is stopped.
void MissionFail::StopPlayer() {
    ComponentPlayer* player = Player::Instance();
    if (player == nullptr) return;
    AgentHuman* agent = player->Owner();
    if (agent != nullptr && agent->IsAlive()) player->StopMove(true);
}

}  // namespace game
