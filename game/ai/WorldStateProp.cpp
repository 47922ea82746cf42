/*
 * Compares and prints world-state properties by switching on PropType, so only the value field in
 * use is read and stale values in the others never count. PropsEqual settles empty slots first and
 * leaves the rest to Equals. Agents are held by reference, so comparing and printing both allow
 * for one that has been destroyed.
 */
#include "game/ai/WorldStateProp.h"

#include <sstream>

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

// Compared with a squared length, so no root is needed: a gap of 0.000005 gives 2.5e-11 and
// passes, one of 0.00002 gives 4e-10 and fails.
constexpr float kVectorTolerance = 9.99999944e-11f;  // squared metres

// None (never set) as opposed to an agent since destroyed, which keeps its slot's identity.
bool NamesNone(const Ref<AgentHuman>& agent) {
    return agent.Generation() == 0;
}

}  // namespace

AgentHuman* WorldStateProp::GetAgent() const {
    return Agent.Get();
}

bool WorldStateProp::Equals(const WorldStateProp& other) const {
    if (PropType != other.PropType) return false;
    switch (PropType) {
        case E_PropType::Bool:
            return Bool == other.Bool;
        case E_PropType::Int:
            return Int == other.Int;
        case E_PropType::Float:
            return Float == other.Float;
        case E_PropType::Vector:
            return (Vector - other.Vector).SqrMagnitude() < kVectorTolerance;
        case E_PropType::Agent:
            // Identity is tried first. After that, null matches null only if one side was never
            // set; two different destroyed agents fall through to false.
            if (Agent.SameTarget(other.Agent)) return true;
            if (NamesNone(Agent)) return other.Agent.IsNull();
            if (NamesNone(other.Agent)) return Agent.IsNull();
            return false;
        case E_PropType::Event:
            return Event == other.Event;
        case E_PropType::CoverState:
            return CoverState == other.CoverState;
        case E_PropType::BodyPose:
            return BodyPose == other.BodyPose;
        case E_PropType::Invalid:
            // Two properties without a kind are unequal, even when one is compared with itself.
            break;
    }
    return false;
}

std::string WorldStateProp::ToString() const {
    std::ostringstream out;
    out << PropName() << ": ";
    switch (PropType) {
        case E_PropType::Bool:
            out << (Bool ? "True" : "False");
            break;
        case E_PropType::Int:
            out << Int;
            break;
        case E_PropType::Float:
            out << Float;
            break;
        case E_PropType::Vector:
            out << "(" << Vector.x << ", " << Vector.y << ", " << Vector.z << ")";
            break;
        case E_PropType::Agent:
            // The null test must come before the dereference; an agent never set and one destroyed
            // both print null.
            out << (Agent.IsNull() ? std::string("null") : Agent->Owner().Name());
            break;
        case E_PropType::Event:
            out << NameOf(Event);
            break;
        case E_PropType::CoverState:
            out << NameOf(CoverState);
            break;
        case E_PropType::BodyPose:
            out << NameOf(BodyPose);
            break;
        case E_PropType::Invalid:
            break;
    }
    return out.str();
}

bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b) {
    if (a == nullptr) return b == nullptr;
    return b != nullptr && a->Equals(*b);
}

}  // namespace game
