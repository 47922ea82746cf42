#pragma once
// A hidden collectible. Found ones are remembered in the preferences store ("Collectible" + id,
// value 1) and hide themselves from then on. A use releases the user at once, plays the
// collectible's own clip and sound and hides it when they are done. It must lie below a GameZone
// and have an id of 0 to 99; otherwise it is never offered.
//
// Level data: {"type": "InteractionObjectCollectible", "fields": {"colectibleID": 7,
// "Visual": {"ref": ...}, "AnimationClip": {"resource": ...}, "Audio": {"ref": ..., "component":
// "AudioSource"}}}.

#include <memory>
#include <string>

#include "game/core/InteractionObject.h"

namespace game {

class InteractionObjectCollectible : public InteractionObject {
public:
    static constexpr int maxId = 99;
    static constexpr float HideMargin = 0.1f;  // seconds after UseTime when the own clip is shorter

    // The Visual's animation component plays once.
    void Awake() override;
    // Checks the zone and the id (errors logged, nothing else done); a found one hides, any other
    // is initialised.
    void Start() override;

    // Without the base timing: out of offer, the sound and the own clip played, the key set, and
    // "HideAfterInteraction" after the clip (at least UseTime + 0.1 s).
    void DoInteraction() override;
    // A found collectible hides itself; otherwise the base enabling.
    void Enable() override;
    // A found collectible hides itself; otherwise usable again.
    void Reset() override;
    // Delayed call by name: disabled and the object deactivated with its children.
    void HideAfterInteraction();

    // "Collectible" followed by the id in decimal digits.
    static std::string KeyName(int id);
    // The id's key holds a non-zero value.
    static bool WasFound(int id);
    // Deletes the keys of every valid id, 0 to 99.
    static void ResetCollectiblesSave();

    // ----- Level data (textTimeout is kept for the level data; no operation uses it) -----
    int colectibleID = 0;      // 0..maxId
    float textTimeout = 5.f;   // seconds
    Ref<SceneObject> Visual;
    std::shared_ptr<engine::AnimationClip> AnimationClip;
    Ref<AudioSource> Audio;
};

}  // namespace game
