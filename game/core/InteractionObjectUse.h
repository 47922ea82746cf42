#pragma once
// A lever, switch or console: a use plays its clip and sound, posts its level-flag changes and
// shows and hides props. Unless DisableAfterUse is cleared it stays out of offer until Reset().
//
// Level data: {"type": "InteractionObjectUse", "fields": {"Visual": {"ref": ...},
// "AnimationClip": {"resource": ...}, "Audio": {"ref": ..., "component": "AudioSource"},
// "ObjectsToShow": [{"ref": ...}], "ObjectsToHide": [{"ref": ...}], "DisableAfterUse": true,
// "GameEvents": [{"Name": "GateOpen", "State": "True", "Delay": 0}]}}.

#include <memory>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/InteractionObject.h"

namespace game {

class InteractionObjectUse : public InteractionObject {
public:
    // The Visual's animation component plays once.
    void Awake() override;
    void Start() override;

    // The base timing; out of offer when DisableAfterUse; the sound and the clip on Visual; the flag
    // changes posted in order; the show list activated, then the hide list deactivated.
    void DoInteraction() override;
    // Usable again; the Visual's animation stopped and posed at the clip's start.
    void Reset() override;

    // ----- Level data -----
    std::shared_ptr<engine::AnimationClip> AnimationClip;  // played on Visual
    Ref<AudioSource> Audio;
    std::vector<Ref<SceneObject>> ObjectsToHide;
    std::vector<Ref<SceneObject>> ObjectsToShow;
    bool DisableAfterUse = true;
    Ref<SceneObject> Visual;
    std::vector<GameEvent> GameEvents;
};

}  // namespace game
