#pragma once
// The root of an own-GUI tree. It owns the design resolution, scales its sub-tree to the screen
// (so that positions beneath it are screen pixels from the top-left corner, y down), and drives
// every GUI animation of its tree on real time: the animations are sampled on demand each frame and
// never advanced by the engine, so they keep normal speed while game time is paused or slowed.
//
// Tree invariants: the platform object stands at the world origin; a layout's parent carries a
// pivot; every pivot and layout that plays an animation lies under a platform and was active when
// that platform started.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Widget;
class QVGuiManager;

class GUIBase_Platform final : public Component {
public:
    // Completion callback, given the custom index the animation was started with.
    using AnimFinishedDelegate = std::function<void(int customIdx)>;

    // Custom indices with a fixed meaning.
    enum E_SpecialAnimIdx : int {
        E_SAI_INANIM = 0,        // the in-animation of a pivot or layout
        E_SAI_OUTANIM = 1,       // the out-animation of a pivot or layout
        E_SAI_FIRSTCUSTOM = 10,  // first index free for widget-specific animations
        E_SAI_BUTTONANIM = 11,   // the animation of a button state
    };

    // One animation being driven.
    struct S_AnimDscr {
        Ref<Animation> m_Animation;
        float m_StartTime = 0.f;  // real seconds since start-up
        float m_Length = 0.f;     // seconds, of the clip it started with
        int m_CustomIdx = -1;     // -1: no completion callback
        AnimFinishedDelegate m_AnimFinishedDelegate;
        Ref<GUIBase_Widget> m_Widget;  // marked modified after every sampling; may be null
        uint64_t m_Serial = 0;         // unique per platform, for removal
    };

    // ----- Fields -----
    // Design resolution in pixels (set in the scene).
    int m_Width = 320;
    int m_Height = 480;

    // ----- Entry points -----
    // Registers with the GUI manager (which scales the platform and maps its layouts and pivots).
    // Without a manager: the error "GuiManager prefab is not present!" and no animations.
    void Start() override;
    // Reports initialised, then advances every animation.
    void Update() override;

    // True from the first per-frame update on.
    bool IsInitialized() const { return m_IsInitialized; }
    // Starts driving an animation component with its current clip; sampled at 0 at once. A clip
    // with wrap mode Once or Default is removed after its length, calling finishDelegate with
    // customIdx (unless -1); other wrap modes run until stopped.
    void PlayAnim(Animation& animation, GUIBase_Widget* widget, AnimFinishedDelegate finishDelegate,
                  int customIdx);
    // Stops the animation, samples its first descriptor at sampleTime (1 s unless told) and drops
    // it without callback.
    void StopAnim(Animation* animation, float sampleTime = 1.f);
    // The per-frame pass over the playing animations.
    void ProcessAnimations();

    const std::vector<S_AnimDscr>& PlayingAnims() const { return m_PlayingAnims; }
    QVGuiManager* GetGuiManager() const;

private:
    void Sample(S_AnimDscr& descriptor, float time);

    // The descriptors queued for removal in this pass, by serial number in list order: completion
    // callbacks may start or stop animations, which moves list positions.
    std::vector<uint64_t> m_AnimsToRemove;
    Ref<QVGuiManager> m_GuiManager;
    bool m_IsInitialized = false;
    std::vector<S_AnimDscr> m_PlayingAnims;
    uint64_t m_NextSerial = 1;
};

}  // namespace game
