/*
 * Pairs the agent kinds with their text names, once in a static EnumType table and once in the
 * switch of NameOf. The two lists are independent, so a new kind has to be entered in both.
 */
#include "game/ai/E_AgentType.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Each string matches its enumerator letter for letter, underscore included, as in Boss1_small.
// None and Max are listed beside the real kinds, so a lookup by name has to expect them as well.
const EnumType<E_AgentType> s_agentType("E_AgentType", {{"None", E_AgentType::None},
                                                        {"Player", E_AgentType::Player},
                                                        {"ZombieSlow1", E_AgentType::ZombieSlow1},
                                                        {"ZombieFast1", E_AgentType::ZombieFast1},
                                                        {"Berserker1", E_AgentType::Berserker1},
                                                        {"Walker1", E_AgentType::Walker1},
                                                        {"Vomitter1", E_AgentType::Vomitter1},
                                                        {"Boss1", E_AgentType::Boss1},
                                                        {"Swat", E_AgentType::Swat},
                                                        {"Boss1_small", E_AgentType::Boss1_small},
                                                        {"Athlete", E_AgentType::Athlete},
                                                        {"Max", E_AgentType::Max}});

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run and callers
// need not copy it.
std::string_view NameOf(E_AgentType type) {
    switch (type) {
        case E_AgentType::None: return "None";
        case E_AgentType::Player: return "Player";
        case E_AgentType::ZombieSlow1: return "ZombieSlow1";
        case E_AgentType::ZombieFast1: return "ZombieFast1";
        case E_AgentType::Berserker1: return "Berserker1";
        case E_AgentType::Walker1: return "Walker1";
        case E_AgentType::Vomitter1: return "Vomitter1";
        case E_AgentType::Boss1: return "Boss1";
        case E_AgentType::Swat: return "Swat";
        case E_AgentType::Boss1_small: return "Boss1_small";
        case E_AgentType::Athlete: return "Athlete";
        case E_AgentType::Max: return "Max";
    }
    // Reached by a number cast to the enum without a matching enumerator, such as 11. With no
    // default case above, compilers can warn when a new kind is left out of the switch.
    return "Unknown";
}

}  // namespace game
