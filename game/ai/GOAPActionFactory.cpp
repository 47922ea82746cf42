/*
 * One table of makers, indexed by action kind, is filled by static registrations and read when an
 * agent needs an action. Create looks the kind up, calls its maker and runs InitAction, so the
 * caller receives an action whose effects, cost and precedence are already set.
 */
#include "game/ai/GOAPActionFactory.h"

#include <array>
#include <string>

#include "engine/core/PlatformLog.h"
#include "game/ai/GOAPAction.h"

namespace game {
namespace {

// Built on first use, so a registration running during another source file's static initialisation
// cannot reach the table before it exists.
std::array<GOAPActionFactory::Maker, static_cast<size_t>(E_GOAPAction::Count)>& Makers() {
    static std::array<GOAPActionFactory::Maker, static_cast<size_t>(E_GOAPAction::Count)> makers;
    return makers;
}

bool InRange(E_GOAPAction type) {
    return type >= E_GOAPAction::Move && type < E_GOAPAction::Count;
}

}  // namespace

GOAPActionFactory::Registration::Registration(E_GOAPAction type, Maker maker) {
    if (InRange(type)) Makers()[static_cast<size_t>(type)] = std::move(maker);
}

bool GOAPActionFactory::Has(E_GOAPAction type) {
    return InRange(type) && Makers()[static_cast<size_t>(type)] != nullptr;
}

std::unique_ptr<GOAPAction> GOAPActionFactory::Create(E_GOAPAction type, AgentHuman* owner) {
    std::unique_ptr<GOAPAction> action = Has(type) ? Makers()[static_cast<size_t>(type)](owner) : nullptr;
    if (action == nullptr) {
        engine::PlatformLog::Error("GOAPActionFactory -  unknow state " + std::string(NameOf(type)));
        return nullptr;
    }
    action->InitAction();
    return action;
}

}  // namespace game
