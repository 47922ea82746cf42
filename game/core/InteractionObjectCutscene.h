#pragma once
// A device whose use plays a short cutscene through its own camera: the screen fades out (over
// half FadeInTime), the cutscene camera takes over from the main camera with the HUD hidden while
// the player plays the user clip, and after the camera clip the screen fades out again (over half
// FadeOutTime) and back to the main camera. The player is held still meanwhile. A use posts its
// flag changes and shows and hides props as InteractionObjectUse does.
//
// Level data: {"type": "InteractionObjectCutscene", "fields": {"CutsceneCamera": {"ref": ...},
// "CameraAnim": {"resource": ...}, "FadeInTime": 0.3, "FadeOutTime": 0.3,
// "StartCutsceneTransform": {"ref": ..., "component": "Transform"}, "EndCutsceneTransform": ...,
// "Audio": ..., "ObjectsToShow": [...], "ObjectsToHide": [...], "DisableAfterUse": true,
// "GameEvents": [...]}}.

#include <memory>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/InteractionObject.h"

namespace game {

class InteractionObjectCutscene : public InteractionObject {
public:
    // The cutscene camera starts switched off.
    void Awake() override;
    void Start() override;
    // A cutscene cut short (its object switched off or destroyed) still gives the cameras, the HUD
    // and the player back.
    void OnDisable() override;
    void OnDestroy() override;

    // Without the base timing: out of offer when DisableAfterUse; the flag changes posted; the show
    // and hide lists applied; the cutscene started.
    void DoInteraction() override;
    // Not finished, usable again.
    void Reset() override;
    bool IsInteractionFinished() const override { return m_IsInteractionFinished; }
    void SetInteractionFinished(bool finished) override { m_IsInteractionFinished = finished; }
    // The camera clip and both fades.
    float UseTime() const override;

    // ----- Level data -----
    Ref<AudioSource> Audio;
    std::vector<Ref<SceneObject>> ObjectsToHide;
    std::vector<Ref<SceneObject>> ObjectsToShow;
    bool DisableAfterUse = true;
    Ref<SceneObject> CutsceneCamera;  // with its own camera and animation component
    std::shared_ptr<AnimationClip> CameraAnim;
    float FadeOutTime = 0.3f;  // seconds; the fade at the end takes half of it each way
    float FadeInTime = 0.3f;   // seconds; the fade at the start takes half of it each way
    Ref<Transform> StartCutsceneTransform;
    Ref<Transform> EndCutsceneTransform;
    std::vector<GameEvent> GameEvents;

private:
    Routine Cutscene();
    // The cutscene camera off, the main camera back, the player released, the HUD shown, finished.
    void EndCutscene();
    void AbortCutscene();

    bool m_IsInteractionFinished = false;
    bool m_CutsceneRunning = false;
    Ref<SceneObject> m_MainCamera;  // switched off by the running cutscene
};

}  // namespace game
