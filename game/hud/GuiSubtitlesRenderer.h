#pragma once
// Plays one GuiSubtitles sequence at a time (one renderer per level, on an object with the
// AudioSource that plays the voice; reached through Instance()). A sequence runs as a routine whose
// waits are in game time:
//   1. the background layout is shown (when it exists, the sequence has lines and the subtitles
//      option is on or the sequence forces them) and waited for, checked every 0.1 s;
//   2. the voice plays;
//   3. with the option on (or forced) each line's text shows for its time, then the label is
//      cleared for 0.3 s;
//   4. the background is hidden and waited for; 5. the voice is waited for, checked every 0.2 s;
//   6. the sequence ends: none is current and the renderer is no longer in progress.
// The component's enabled flag is the in-progress mark: off when it starts, on while a sequence is
// current and shown. Starting a sequence stops the one in progress.
//
// Level data: {"type": "GuiSubtitlesRenderer", "fields": {"m_Background": {"ref": "...",
// "component": "GUIBase_Layout"}}} beside an AudioSource.

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GuiSubtitles;

class GuiSubtitlesRenderer : public Component {
public:
    static constexpr float LineGap = 0.3f;        // seconds the label stays empty after a line
    static constexpr float LayoutPollPeriod = 0.1f;  // seconds
    static constexpr float VoicePollPeriod = 0.2f;   // seconds

    static GuiSubtitlesRenderer* Instance();
    static void ClearInstance();

    // Each forwards to Instance() and does nothing without one.
    static void ShowSubtitles(GuiSubtitles* subtitles);
    static void Deactivate();
    static void ShowAllRunning(bool show);
    static void Suspend(bool suspend);

    // Becomes the instance and takes the object's AudioSource (which does not play by itself).
    void Awake() override;
    // Finds the first label below the background and switches the in-progress mark off.
    void Start() override;
    void OnDestroy() override;

    // The sequence being played; null when none is.
    GuiSubtitles* CurrentSubtitles() const;
    bool InProgress() const { return Enabled(); }
    GUIBase_Label* Label() const;

    // ----- Set on the component -----
    Ref<GUIBase_Layout> m_Background;  // may be null

private:
    void ShowSubtitlesInternal(GuiSubtitles& subtitles);
    // While a sequence is current: stops the routine, hides the background, stops the voice, ends.
    void DeactivateInternal();
    void ShowAllRunningInternal(bool show);
    void SuspendInternal(bool suspend);
    bool CanShowBackground(const GuiSubtitles& subtitles) const;
    // Queues the background's show or hide; false without a background or a GUI manager.
    bool ShowBackground(bool show);
    Routine RunSubtitlesSequence(Ref<GuiSubtitles> subtitles);
    void OnSequenceEnd();

    static inline Ref<GuiSubtitlesRenderer> s_Instance;

    Ref<engine::AudioSource> m_Audio;
    Ref<GuiSubtitles> m_CurrentSubtitles;
    Ref<GUIBase_Label> m_Label;
    bool wasAudioPlaying = false;
    bool m_ForcedWalk = false;  // the running sequence took the player's weapon controls away
};

}  // namespace game
