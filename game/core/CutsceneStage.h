#pragma once
// What a cutscene player takes from the running mission and must give back: the player held still
// (its blackboard frozen, its movement stopped), the main camera switched off for the cutscene
// camera, and the HUD hidden and marked as playing a cutscene (so nothing shows it meanwhile).
// Each step records what it took, so Restore gives back exactly that, whether the cutscene ends
// normally or is cut short by its player being switched off or destroyed.
//
// A plain helper held by value in the cutscene players; it refers to scene objects by handle.

#include <memory>

#include "game/foundation/Engine.h"

namespace game {

class CutsceneStage {
public:
    // The player agent's blackboard stops updating and the player stops moving.
    void HoldPlayer();
    // The main camera (remembered) off with its descendants, the HUD hidden and marked, `camera` on
    // with its descendants and `clip` played by its name on the camera's Animation (added under its
    // name when missing).
    void TakeCamera(const Ref<SceneObject>& camera, const std::shared_ptr<AnimationClip>& clip);
    // The cutscene camera off, the remembered camera on again.
    void GiveCameraBack();
    // The player's blackboard updates and the player may move; the HUD's mark is cleared and the HUD
    // shown.
    void ReleasePlayer();
    // Whatever is still taken is given back (camera first), and the screen faded back in at once
    // when a fade to black had been started.
    void Restore();

    // Remembers that the screen was faded to black, so Restore clears it.
    void MarkFadedOut(bool faded) { m_FadedOut = faded; }

    bool PlayerHeld() const { return m_PlayerHeld; }
    bool CameraTaken() const { return m_CameraTaken; }
    bool Busy() const { return m_PlayerHeld || m_CameraTaken; }

    // Fades through the mission's GUI manager (nothing without one).
    static void FadeOut(float seconds);
    static void FadeIn(float seconds);
    // Plays `clip` by its name on `animation`, added under that name when missing.
    static void PlayClip(Animation& animation, const std::shared_ptr<AnimationClip>& clip);

private:
    Ref<SceneObject> m_MainCamera;
    Ref<SceneObject> m_CutsceneCamera;
    bool m_PlayerHeld = false;
    bool m_CameraTaken = false;
    bool m_FadedOut = false;
};

}  // namespace game
