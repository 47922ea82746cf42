#pragma once
// An action that runs exactly one operation of the cloud client. The request starts on the
// action's first tick. A reply counts only when the action's own test accepts it: actions that
// change data need "ok", actions that read fail on "notfound" and on the service's failure codes,
// so that an exhausted "dberror" is never taken for success.

#include <memory>

#include "game/online/BaseCloudAction.h"
#include "game/online/CloudServices.h"

namespace game {

class DefaultCloudAction : public BaseCloudAction {
public:
    // The failure text of a request that ended without any reply.
    static constexpr std::string_view kNoReplyText = "no reply from the cloud service";

    using BaseCloudAction::BaseCloudAction;

    E_Status PPIManager_Update() override;

protected:
    // Starts the client operation with this action's parameters; null when it cannot start.
    virtual CloudServices::AsyncOpResultPtr GetCloudAsyncOp() = 0;
    virtual void OnFailed() {}
    // Judges the reply (in m_result); may turn the action to Failed.
    virtual void OnSuccess() {}

    // Reply tests for OnSuccess: each fails the action with the reply as failInfo.
    void RequireReply(std::initializer_list<std::string_view> accepted);
    // Fails on "notfound" and on the service's failure codes.
    void RejectMissingOrFailure();
    void Fail(std::string why);

    // The account fields of the request.
    CloudServices::Arg UserName() const;
    CloudServices::Arg PasswordHash() const;
    CloudServices::Arg ProductID() const;

    CloudServices::AsyncOpResultPtr m_AsyncOp;
};

}  // namespace game
