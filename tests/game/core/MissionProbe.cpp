/*
 * Records what reaches the test components, each entry stamped with the current game time so that
 * tests can check order and timing. The namespace-scope constants register the component types
 * during static initialisation. FlagProbe subscribes to "RESET" in Start, so it records changes
 * only from then on, and none if there was no blackboard at that moment.
 */
#include "MissionProbe.h"

#include "game/core/GameBlackboard.h"

namespace test {
namespace {

const auto s_player = engine::ComponentType<PlayerProbe>("PlayerProbe")
                          .Method("Initialize", &PlayerProbe::Initialize)
                          .Method("Activate", &PlayerProbe::Activate)
                          .Method("Deactivate", &PlayerProbe::Deactivate);
const auto s_child = engine::ComponentType<ZoneChildProbe>("ZoneChildProbe").Field("m_WithZone", &ZoneChildProbe::m_WithZone);
const auto s_flag = engine::ComponentType<FlagProbe>("FlagProbe");

}  // namespace

void PlayerProbe::Initialize() {
    calls.push_back({"Initialize", engine::Time::CurrentTime()});
}

void PlayerProbe::Activate(game::SpawnPointPlayer* spawn) {
    // A null spawn point is recorded as "Activate none".
    calls.push_back({"Activate " + (spawn != nullptr ? spawn->Owner().FullName() : std::string("none")),
                     engine::Time::CurrentTime()});
}

void PlayerProbe::Deactivate() {
    calls.push_back({"Deactivate", engine::Time::CurrentTime()});
}

void FlagProbe::Start() {
    if (game::GameBlackboard* blackboard = game::GameBlackboard::Instance())
        blackboard->GameEvents().AddEventChangeHandler("RESET", game::GameEvents::EventHandler(*this, &FlagProbe::OnFlag));
}

void FlagProbe::OnFlag(const std::string& name, game::GameEvents::E_State state) {
    // Any state other than True is written as 0, so True gives "RESET=1".
    changes.push_back({name + "=" + (state == game::GameEvents::E_State::True ? "1" : "0"),
                       engine::Time::CurrentTime()});
}

}  // namespace test
