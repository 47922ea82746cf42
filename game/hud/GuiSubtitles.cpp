/*
 * Hands this component to the subtitles renderer, either directly through Activate or when a set
 * of level flags matches. Start hooks OnGameEvent to the flags in GameEvents, and OnDestroy
 * unhooks it. Playback state lives in the renderer, which is reached through static calls.
 */
#include "game/hud/GuiSubtitles.h"

#include <algorithm>

#include "game/core/GameBlackboard.h"
#include "game/hud/GuiSubtitlesRenderer.h"

namespace game {
namespace {

const auto s_line = RecordType<GuiSubtitles::SubtitleLineEx>("GuiSubtitles.SubtitleLineEx")
                        .Field("TextID", &GuiSubtitles::SubtitleLineEx::TextID)
                        .Field("Time", &GuiSubtitles::SubtitleLineEx::Time);

const auto s_event = RecordType<GuiSubtitles::GameEvent>("GuiSubtitles.GameEvent")
                         .Field("Name", &GuiSubtitles::GameEvent::Name)
                         .Field("State", &GuiSubtitles::GameEvent::State);

const auto s_type = ComponentType<GuiSubtitles>("GuiSubtitles")
                        .Field("Voice", &GuiSubtitles::Voice)
                        .Field("SequenceEx", &GuiSubtitles::SequenceEx)
                        .Field("ForceWalkOnPlayer", &GuiSubtitles::ForceWalkOnPlayer)
                        .Field("ForceShow", &GuiSubtitles::ForceShow)
                        .Field("GameEvents", &GuiSubtitles::GameEvents)
                        .Method("Activate", &GuiSubtitles::Activate);

}  // namespace

void GuiSubtitles::DeactivateAllRuning() {
    GuiSubtitlesRenderer::Deactivate();
}

void GuiSubtitles::ShowAllRunning(bool show) {
    GuiSubtitlesRenderer::ShowAllRunning(show);
}

void GuiSubtitles::Start() {
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) {
        for (const GameEvent& event : GameEvents)
            blackboard->GameEvents().AddEventChangeHandler(
                event.Name, ::game::GameEvents::EventHandler(*this, &GuiSubtitles::OnGameEvent));
        // Stays false without a blackboard or without flags, so OnDestroy has nothing to undo.
        m_HandlersAdded = !GameEvents.empty();
    }
    SetEnabled(false);
}

void GuiSubtitles::OnDestroy() {
    if (!m_HandlersAdded) return;
    // Removal passes a handler built anew from the same object and method, and goes by the names
    // in the list, so GameEvents must still hold the names it had in Start.
    if (GameBlackboard* blackboard = GameBlackboard::Instance())
        for (const GameEvent& event : GameEvents)
            blackboard->GameEvents().RemoveEventChangeHandler(
                event.Name, ::game::GameEvents::EventHandler(*this, &GuiSubtitles::OnGameEvent));
}

void GuiSubtitles::Activate() {
    GuiSubtitlesRenderer::ShowSubtitles(this);
}

// The arguments are ignored because one change says nothing about the other flags. With FlagA True
// and FlagB False listed, setting FlagA while FlagB is True starts nothing; FlagB turning False
// later does.
void GuiSubtitles::OnGameEvent(const std::string& /*name*/, ::game::GameEvents::E_State /*state*/) {
    GameBlackboard* blackboard = GameBlackboard::Instance();
    if (blackboard == nullptr) return;
    const bool all = std::all_of(GameEvents.begin(), GameEvents.end(), [&](const GameEvent& event) {
        return blackboard->GameEvents().GetState(event.Name) == event.State;
    });
    if (all) GuiSubtitlesRenderer::ShowSubtitles(this);
}

}  // namespace game
