#pragma once
// A component for level-script tests: every registered method records its call (name, argument
// text and the game time of the call).

#include <string>
#include <vector>

#include "game/core/GameEvents.h"
#include "game/foundation/Engine.h"

namespace game {
class NESController;
}

namespace test {

class ScriptProbe : public engine::Component {
public:
    struct Call {
        std::string method;
        std::string argument;  // "" for none
        float time = 0.f;      // seconds of game time
    };

    void Ping();
    void Pong();
    void TakeBool(bool value);
    void TakeInt(int value);
    void TakeFloat(float value);
    void TakeDouble(double value);
    void TakeString(const std::string& value);
    void TakeObject(engine::SceneObject* value);
    void TakeComponent(engine::Ref<engine::Component> value);
    void Fail();  // throws std::runtime_error("probe failure")
    // A flag change handler; with m_RaiseOnFlag it also raises "FlagChanged" on the dispatcher at
    // or above this object.
    void OnFlag(const std::string& name, game::GameEvents::E_State state);

    std::vector<std::string> Methods() const;

    bool m_RaiseOnFlag = false;  // level data
    std::vector<Call> calls;
    std::vector<std::string> flags;  // "<name>=<0|1>" per handler call

private:
    void Record(std::string method, std::string argument = {});
};

// Wires the dispatcher so that `event`, raised by `source`, reaches `listener` as
// TakeString(event); the source's entry goes first in the dispatcher's table.
void WireEvent(game::NESController& dispatcher, engine::Component& source, ScriptProbe& listener,
               const std::string& event);

}  // namespace test
