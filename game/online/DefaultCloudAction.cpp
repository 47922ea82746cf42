/*
 * Runs one cloud operation as a small state machine: the first update starts it, and later ones
 * check its finished flag and turn the action to Success or Failed. Success is set before
 * OnSuccess runs, so that the reply tests called from that hook can still overturn it through
 * Fail.
 */
#include "game/online/DefaultCloudAction.h"

#include <algorithm>

namespace game {

BaseCloudAction::E_Status DefaultCloudAction::PPIManager_Update() {
    if (status() == E_Status::Pending) {
        // Control falls through after the start, so an operation that is already finished is
        // judged in the same update. A null one ends as Failed without a call to OnFailed.
        m_AsyncOp = GetCloudAsyncOp();
        SetStatus(m_AsyncOp ? E_Status::InProggres : E_Status::Failed);
    }
    if (status() != E_Status::InProggres) return status();
    // Completion is tested before the time limit, so a late reply still counts; a limit of 0 or
    // less does not expire.
    if (m_AsyncOp->m_Finished && m_AsyncOp->m_Res) {
        m_result = m_AsyncOp->m_ResultDesc;
        SetStatus(E_Status::Success);
        OnSuccess();
    } else if (m_AsyncOp->m_Finished) {
        m_failInfo = m_AsyncOp->m_ResultDesc.value_or(std::string(kNoReplyText));
        SetStatus(E_Status::Failed);
        OnFailed();
    } else if (timeOut() > 0.0f && activeTime() > timeOut()) {
        m_failInfo = kTimeOutText;
        SetStatus(E_Status::Failed);
        OnFailed();
    }
    return status();
}

void DefaultCloudAction::Fail(std::string why) {
    m_failInfo = std::move(why);
    SetStatus(E_Status::Failed);
}

void DefaultCloudAction::RequireReply(std::initializer_list<std::string_view> accepted) {
    const std::string reply = m_result.value_or("");
    if (std::find(accepted.begin(), accepted.end(), reply) == accepted.end()) Fail(reply);
}

void DefaultCloudAction::RejectMissingOrFailure() {
    const std::string reply = m_result.value_or("");
    if (reply == CloudServices::RESP_NOT_FOUND || CloudServices::IsFailureCode(reply)) Fail(reply);
}

CloudServices::Arg DefaultCloudAction::UserName() const {
    if (!m_UserID) return std::nullopt;
    return m_UserID->userName();
}

CloudServices::Arg DefaultCloudAction::PasswordHash() const {
    if (!m_UserID) return std::nullopt;
    return m_UserID->passwordHash();
}

CloudServices::Arg DefaultCloudAction::ProductID() const {
    if (!m_UserID) return std::nullopt;
    return m_UserID->productID();
}

}  // namespace game
