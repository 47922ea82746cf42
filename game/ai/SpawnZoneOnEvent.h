#pragma once
// A spawn zone that starts once every listed level flag is in its state: checked on each change of
// one of them while the zone waits for its start. Its flag handlers go with the zone.
//
// Level data: {"type": "SpawnZoneOnEvent", "fields": {"GameEvents": [{"Name": "GateOpen",
// "State": "True"}], "SpawnPoints": [...], ...}}.

#include <string>
#include <vector>

#include "game/ai/SpawnZoneBase.h"
#include "game/core/GameEvents.h"
#include "game/core/OnGameEvent.h"

namespace game {

class SpawnZoneOnEvent : public SpawnZoneBase {
public:
    void Start() override;
    void OnDestroy() override;
    void EventHandler(const std::string& name, GameEvents::E_State state);

    std::vector<OnGameEvent> GameEvents;

private:
    bool m_HandlersAdded = false;
};

}  // namespace game
