#pragma once
// A reward placed in the level that the player takes by walking up to it and looking at it. Every
// 0.2 s of game time it tests the player: the award must be at most m_DetectionDistance away on the
// ground plane, from 0.1 m below to 2 m above the player's feet, within 80 degrees of the main
// camera's view and within 70 degrees of the award's own up direction (seen from the player).
// Once taken it plays its pickup clip, sound and particles, and calls "OnPickedUp" (what the award
// gives) after m_PickupDelay seconds; when all of those have finished it switches its root object
// off, first forcing a still pending "OnPickedUp" (with a warning). An award without a root object
// is warned about at start and simply stays where it is after it was taken.
//
// Awards are abstract; Award_Money gives money.

#include <memory>
#include <string>

#include "game/foundation/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Award : public Component {
public:
    static constexpr float PlayerProxymityCheckPeriod = 0.2f;  // seconds of game time
    static constexpr float SafeToDestroyCheckPeriod = 0.1f;    // seconds; nothing reads it

    // Takes its transform, animation and audio source; warns without a root object.
    void Start() override;
    // Counts down to the next test of the player and runs it.
    void Update() override;

    // The award is taken: "OnPickedUp" is scheduled, the effects start and the removal begins.
    void PickedUp();
    // What the award gives; nothing in the base.
    virtual void OnPickedUp() {}

    // ----- Set on the component -----
    Ref<SceneObject> m_RootObject;       // switched off when the award is gone; may be missing
    float m_PickupDelay = 0.f;           // seconds from taking to OnPickedUp; below 0 counts as 0
    std::string m_OnPickupAnim;          // clip of its Animation; empty: none
    std::shared_ptr<AudioClip> m_OnPickupSound;
    Ref<engine::ParticleSystem> m_OnPickupParticle;
    float m_DetectionDistance = 1.5f;    // metres on the ground plane

private:
    // Whether the player, standing where it stands and looking where the camera looks, takes it.
    bool IsTakenByPlayer() const;
    // Waits for the effects, forces a pending OnPickedUp, then switches the root object off.
    Routine DestroyItself();

    Ref<Animation> m_Anims;
    Ref<AudioSource> m_Audio;
    float m_Time2Check = 0.f;  // seconds of game time to the next test
};

}  // namespace game
