/*
 * Plays one subtitle sequence as a coroutine that drives the background layout, the label, the
 * voice and the player's weapon controls. The static calls forward to the instance, where
 * ShowSubtitlesInternal ends any current sequence before it starts the next. The normal end and an
 * early stop both finish in OnSequenceEnd, which resets the shared state. Hiding and suspending
 * are separate: one acts on the background and the enabled flag, the other on the voice alone.
 */
#include "game/hud/GuiSubtitlesRenderer.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiSubtitles.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<GuiSubtitlesRenderer>("GuiSubtitlesRenderer").Field("m_Background", &GuiSubtitlesRenderer::m_Background);

// Governs both the background and the text; the voice plays whatever this returns.
bool LinesShown(const GuiSubtitles& subtitles) {
    return GuiOptions::subtitles || subtitles.ForceShow;
}

}  // namespace

GuiSubtitlesRenderer* GuiSubtitlesRenderer::Instance() {
    return s_Instance.Get();
}

void GuiSubtitlesRenderer::ClearInstance() {
    s_Instance = nullptr;
}

void GuiSubtitlesRenderer::ShowSubtitles(GuiSubtitles* subtitles) {
    if (GuiSubtitlesRenderer* renderer = Instance(); renderer != nullptr && subtitles != nullptr)
        renderer->ShowSubtitlesInternal(*subtitles);
}

void GuiSubtitlesRenderer::Deactivate() {
    if (GuiSubtitlesRenderer* renderer = Instance()) renderer->DeactivateInternal();
}

void GuiSubtitlesRenderer::ShowAllRunning(bool show) {
    if (GuiSubtitlesRenderer* renderer = Instance()) renderer->ShowAllRunningInternal(show);
}

void GuiSubtitlesRenderer::Suspend(bool suspend) {
    if (GuiSubtitlesRenderer* renderer = Instance()) renderer->SuspendInternal(suspend);
}

GuiSubtitles* GuiSubtitlesRenderer::CurrentSubtitles() const {
    return m_CurrentSubtitles.Get();
}

GUIBase_Label* GuiSubtitlesRenderer::Label() const {
    return m_Label.Get();
}

void GuiSubtitlesRenderer::Awake() {
    s_Instance = this;
    m_Audio = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* audio = m_Audio.Get()) audio->SetPlayOnAwake(false);
}

void GuiSubtitlesRenderer::Start() {
    if (GUIBase_Layout* background = m_Background.Get())
        m_Label = background->Owner().GetComponentInChildren<GUIBase_Label>(true);
    SetEnabled(false);
}

void GuiSubtitlesRenderer::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiSubtitlesRenderer::ShowSubtitlesInternal(GuiSubtitles& subtitles) {
    // Must come before the new sequence is stored, because ending the old one clears
    // m_CurrentSubtitles, switches the component off and gives back the weapon controls.
    if (!m_CurrentSubtitles.IsNull()) DeactivateInternal();
    m_CurrentSubtitles = &subtitles;
    SetEnabled(true);
    // A sequence stopped in the middle of a line leaves its text in the label, as
    // DeactivateInternal does not clear it.
    if (GUIBase_Label* label = m_Label.Get()) label->Clear();
    StartRoutine(RunSubtitlesSequence(&subtitles), "RunSubtitlesSequence");
}

bool GuiSubtitlesRenderer::CanShowBackground(const GuiSubtitles& subtitles) const {
    return !m_Background.IsNull() && !subtitles.SequenceEx.empty() && LinesShown(subtitles);
}

bool GuiSubtitlesRenderer::ShowBackground(bool show) {
    QVGuiManager* gui = QVGuiManager::Instance();
    if (gui == nullptr || m_Background.IsNull()) return false;
    gui->ShowLayout(m_Background.Get(), show);
    return true;
}

// The reference is taken by value so that the coroutine keeps its own copy across the waits, after
// the caller has returned.
Routine GuiSubtitlesRenderer::RunSubtitlesSequence(Ref<GuiSubtitles> subtitles) {
    if (subtitles.IsNull()) co_return;
    if (subtitles->ForceWalkOnPlayer) {
        // The end gives the controls back however the sequence ends (also when it is stopped).
        m_ForcedWalk = true;
        // Releases a trigger that is already held; hiding the controls alone would not reset this
        // desire.
        if (ComponentPlayer* player = Player::Instance())
            if (AgentHuman* agent = player->Owner()) agent->BlackBoard.Desires.WeaponTriggerOn = false;
        if (GuiHUD* hud = GuiHUD::Instance()) hud->HideWeaponControls();
    }
    // Without a GUI manager nothing would ever show the background: it is not waited for.
    if (CanShowBackground(*subtitles) && ShowBackground(true)) {
        while (!m_Background.IsNull() && !m_Background->ShowDone()) co_await WaitSeconds(LayoutPollPeriod);
    }
    engine::AudioSource* audio = m_Audio.Get();
    if (audio != nullptr && subtitles->Voice != nullptr) {
        audio->SetClip(subtitles->Voice);
        audio->Play();
    }
    if (LinesShown(*subtitles)) {
        // A copy: the sequence may be edited while it plays.
        const std::vector<GuiSubtitles::SubtitleLineEx> lines = subtitles->SequenceEx;
        // Each line costs its own time plus the gap: lines of 2.5 s and 1 s take about 2.5 + 0.3 +
        // 1 + 0.3 = 4.1 s before the background is hidden.
        for (const GuiSubtitles::SubtitleLineEx& line : lines) {
            if (GUIBase_Label* label = m_Label.Get()) label->SetNewText(line.TextID);
            co_await WaitSeconds(line.Time);
            if (GUIBase_Label* label = m_Label.Get()) label->Clear();
            co_await WaitSeconds(LineGap);
        }
    }
    if (ShowBackground(false)) {
        while (!m_Background.IsNull() && !m_Background->HideDone()) co_await WaitSeconds(LayoutPollPeriod);
    }
    while (!m_Audio.IsNull() && (m_Audio->IsPlaying() || m_Audio->IsPaused())) co_await WaitSeconds(VoicePollPeriod);
    // Reached once the voice is neither playing nor paused, so a voice paused by SuspendInternal
    // keeps the sequence current.
    OnSequenceEnd();
}

void GuiSubtitlesRenderer::OnSequenceEnd() {
    // Gives the controls back only if this sequence took them, and only once, since the flag is
    // cleared first.
    if (m_ForcedWalk) {
        m_ForcedWalk = false;
        if (GuiHUD* hud = GuiHUD::Instance()) hud->ShowWeaponControls();
    }
    // After a normal end the background is already hidden; this catches one that is still visible.
    if (!m_Background.IsNull() && m_Background->IsVisible()) ShowBackground(false);
    m_CurrentSubtitles = nullptr;
    SetEnabled(false);
    // Forgets a pause made during this sequence, so that a later resume does not act on the voice
    // of another one.
    wasAudioPlaying = false;
}

void GuiSubtitlesRenderer::DeactivateInternal() {
    // Also while hidden by the pause menu: the sequence is still current then.
    if (m_CurrentSubtitles.IsNull() && !Enabled()) return;
    // Stops the routine first, so it cannot go on to the next line or reach its own OnSequenceEnd
    // after the cleanup below.
    StopAllRoutines();
    ShowBackground(false);
    if (engine::AudioSource* audio = m_Audio.Get(); audio != nullptr && audio->Clip() != nullptr) audio->Stop();
    OnSequenceEnd();
}

// Hiding leaves m_CurrentSubtitles set, which is how showing finds the sequence again. A sequence
// without visible lines gets only its in-progress mark back, and with none current, showing does
// nothing.
void GuiSubtitlesRenderer::ShowAllRunningInternal(bool show) {
    if (!show) {
        ShowBackground(false);
        SetEnabled(false);
        return;
    }
    GuiSubtitles* current = m_CurrentSubtitles.Get();
    if (current != nullptr && CanShowBackground(*current)) {
        ShowBackground(true);
        SetEnabled(true);
    } else if (current != nullptr) {
        SetEnabled(true);
    }
}

void GuiSubtitlesRenderer::SuspendInternal(bool suspend) {
    engine::AudioSource* audio = m_Audio.Get();
    if (audio == nullptr || audio->Clip() == nullptr) return;
    if (suspend) {
        // Only a voice that was playing is marked for resuming. A second suspend finds it paused
        // and leaves the mark set, so one resume is still enough.
        if (audio->IsPlaying()) {
            audio->Pause();
            wasAudioPlaying = true;
        }
    } else if (wasAudioPlaying) {
        audio->UnPause();
        wasAudioPlaying = false;
    }
}

}  // namespace game
