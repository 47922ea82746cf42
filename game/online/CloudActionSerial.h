#pragma once
// Runs child actions one after another as one action: the next child starts on the tick after the
// one before succeeded; the first failure ends the series with that child's failInfo. Its own
// time-out counts from its own activation, across all children. `result` is never set.

#include <deque>
#include <memory>

#include "game/online/BaseCloudAction.h"

namespace game {

class CloudActionSerial : public BaseCloudAction {
public:
    // With no children the series is Success from the start.
    CloudActionSerial(std::optional<UnigueUserID> userID, float timeOut, std::vector<std::shared_ptr<BaseCloudAction>> actions = {});

    E_Status PPIManager_Update() override;

    const std::deque<std::shared_ptr<BaseCloudAction>>& actions() const { return m_Actions; }

protected:
    void Add(std::shared_ptr<BaseCloudAction> action);
    virtual void OnFailed() {}
    virtual void OnSuccess() {}

    std::deque<std::shared_ptr<BaseCloudAction>> m_Actions;  // still to run; the first is current
};

}  // namespace game
