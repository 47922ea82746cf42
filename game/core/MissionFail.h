#pragma once
// Ends the mission as failed when its level-flag conditions hold: when created it points its
// EventTarget's activate callback at OnActivate, and on its first frame it starts watching the
// conditions' flags, so every update of a watched flag while all conditions hold ends the mission.
//
// Level data: {"type": "MissionFail", "fields": {"messageType": "Fail",
//   "onEvents": {"OnGameEvents": [{"Name": "HostageDead", "State": "True"}]}}}.

#include <cstdint>

#include "game/core/EventTarget.h"
#include "game/foundation/Engine.h"

namespace game {

class MissionFail : public Component {
public:
    enum class E_Messages : int32_t {
        NONE = -1,
        Death = 0,
        Fail = 1,
    };

    // The target's callback is bound here, after the level data (or a copied object's fields) set
    // the conditions, so that a copy never calls the original.
    void Awake() override;
    void Start() override;

    // The player stops, then the mission ends as failed. Without a mission an error is logged.
    void OnActivate();

    // Level data: the kind of failure this component stands for, and its conditions.
    E_Messages messageType = E_Messages::NONE;
    EventTarget onEvents;

private:
    // Called first by OnActivate: a living player stops moving.
    void StopPlayer();
};

}  // namespace game
