#pragma once
// Runs the cloud actions one at a time, in the order they were queued: the active action is ticked
// once per frame; a newly active action gets its first tick in the frame after it was taken. Lives
// on a scene object "GameCloudManager" made on first use and kept across scene changes.

#include <deque>
#include <memory>
#include <string_view>

#include "game/foundation/Engine.h"
#include "game/online/BaseCloudAction.h"

namespace game {

class GameCloudManager : public Component {
public:
    static constexpr std::string_view productID = "mygame";  // this game's product on the service

    // The one manager; made (with its scene object) on the first call. Needs a runtime.
    static GameCloudManager* instance();
    // Queues `action` behind every action queued before it.
    static void AddAction(std::shared_ptr<BaseCloudAction> action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const std::shared_ptr<BaseCloudAction>& ActiveAction() const { return m_ActiveAction; }
    size_t PendingCount() const { return m_PendingActions.size(); }

private:
    std::deque<std::shared_ptr<BaseCloudAction>> m_PendingActions;
    std::shared_ptr<BaseCloudAction> m_ActiveAction;

    static inline Ref<GameCloudManager> ms_Instance;
};

}  // namespace game
