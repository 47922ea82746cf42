/*
 * Ticks the front child of a queue until it succeeds and is removed; an empty queue means success,
 * and a child's failure or the series' own time-out ends it early.
 */
#include "game/online/CloudActionSerial.h"

namespace game {

CloudActionSerial::CloudActionSerial(std::optional<UnigueUserID> userID, float timeOut, std::vector<std::shared_ptr<BaseCloudAction>> actions)
    : BaseCloudAction(std::move(userID), timeOut) {
    for (auto& action : actions)
        if (action) m_Actions.push_back(std::move(action));
    if (m_Actions.empty()) SetStatus(E_Status::Success);
}

void CloudActionSerial::Add(std::shared_ptr<BaseCloudAction> action) {
    if (!action) return;
    // A derived constructor adds its children after the base has already become Success for want
    // of any. Without this step back to Pending, the first tick would return at once.
    if (m_Actions.empty() && status() == E_Status::Success) SetStatus(E_Status::Pending);
    m_Actions.push_back(std::move(action));
}

BaseCloudAction::E_Status CloudActionSerial::PPIManager_Update() {
    if (isDone()) return status();
    SetStatus(E_Status::InProggres);
    const E_Status childStatus = m_Actions.front()->PPIManager_Update();
    if (childStatus == E_Status::Success) {
        m_Actions.pop_front();
        if (m_Actions.empty()) {
            SetStatus(E_Status::Success);
            OnSuccess();
        }
    } else if (childStatus == E_Status::Failed) {
        // Copied before the clear, which may destroy the child that owns the text.
        m_failInfo = m_Actions.front()->failInfo();
        m_Actions.clear();
        SetStatus(E_Status::Failed);
        OnFailed();
    } else if (timeOut() > 0.0f && activeTime() > timeOut()) {
        // The running child is abandoned; its request is not cancelled.
        m_failInfo = kTimeOutText;
        SetStatus(E_Status::Failed);
        OnFailed();
    }
    return status();
}

}  // namespace game
