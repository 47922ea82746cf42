/*
 * Keeps an action's status and clocks: SetStatus stamps the moment InProggres is entered, and
 * activeTime counts from that stamp, even after the action has ended.
 */
#include "game/online/BaseCloudAction.h"

#include "game/foundation/Engine.h"

namespace game {

BaseCloudAction::BaseCloudAction(std::optional<UnigueUserID> userID, float timeOut)
    : m_UserID(std::move(userID)), m_timeOut(timeOut), m_createTime(Now()) {}

float BaseCloudAction::Now() { return static_cast<float>(Time::RealtimeSinceStartupDouble()); }

float BaseCloudAction::activeTime() const { return m_status == E_Status::Pending ? 0.0f : Now() - m_activationTime; }

float BaseCloudAction::lifeTime() const { return Now() - m_createTime; }

// The early return keeps a repeated InProggres from restarting the time-out.
void BaseCloudAction::SetStatus(E_Status status) {
    if (status == m_status) return;
    if (status == E_Status::InProggres) m_activationTime = Now();
    m_status = status;
}

}  // namespace game
