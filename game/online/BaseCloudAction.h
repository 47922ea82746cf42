#pragma once
// One unit of online work: one request to the cloud service, or a series of them run as one. Its
// owner creates it, hands it to the cloud manager's queue and keeps a reference; the manager runs
// one action at a time and ticks it once per frame; the owner polls status, result and failInfo.
// Times are real (unscaled) seconds since start-up: pausing the game does not stretch a time-out.

#include <optional>
#include <string>

#include "game/online/UnigueUserID.h"

namespace game {

class BaseCloudAction {
public:
    enum class E_Status { Pending = 0, InProggres = 1, Success = 2, Failed = 3 };

    static constexpr float DefaultTimeOut = 30.0f;  // seconds
    static constexpr float NoTimeOut = -1.0f;       // no limit
    static constexpr std::string_view kTimeOutText = "Action timeout expired!";

    // `userID` is absent for the actions that need no account. `timeOut` above 0 limits how long
    // the action may stay InProggres, in seconds.
    BaseCloudAction(std::optional<UnigueUserID> userID, float timeOut);
    virtual ~BaseCloudAction() = default;
    BaseCloudAction(const BaseCloudAction&) = delete;
    BaseCloudAction& operator=(const BaseCloudAction&) = delete;

    // Advances the action by one tick and returns its status (the manager's, or a series', call).
    virtual E_Status PPIManager_Update() = 0;

    E_Status status() const { return m_status; }
    bool isDone() const { return m_status == E_Status::Success || m_status == E_Status::Failed; }
    // Seconds since the action entered InProggres; 0 while Pending.
    float activeTime() const;
    float lifeTime() const;
    float timeOut() const { return m_timeOut; }
    float createTime() const { return m_createTime; }
    float activationTime() const { return m_activationTime; }
    // The reply of a successful request (kept when a reply test then fails the action).
    const std::optional<std::string>& result() const { return m_result; }
    const std::string& failInfo() const { return m_failInfo; }
    const std::optional<UnigueUserID>& userID() const { return m_UserID; }

protected:
    // Nothing when unchanged; entering InProggres stamps the activation time.
    void SetStatus(E_Status status);
    static float Now();

    std::optional<UnigueUserID> m_UserID;
    std::optional<std::string> m_result;
    std::string m_failInfo;

private:
    E_Status m_status = E_Status::Pending;
    float m_timeOut;
    float m_createTime;
    float m_activationTime = 0.0f;
};

}  // namespace game
