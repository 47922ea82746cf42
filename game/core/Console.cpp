/*
 * Connects a level script action to the HUD's terminal panel. Init fills the panel and hands it a
 * close callback; that callback leads to Done, which undoes Init's steps and raises the event. Two
 * flags carry the state between them: m_Shown lets a single close through, and m_PausedTheGame
 * records whether the pause belongs to this terminal.
 */
#include "game/core/Console.h"

#include "engine/audio/AudioListener.h"
#include "game/core/Game.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/NESController.h"
#include "game/core/NESEventAttribute.h"
#include "game/core/TimeManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/Hud.h"

namespace game {
namespace {

const auto s_type = ComponentType<Console>("Console")
                        .Field("m_Caption", &Console::m_Caption)
                        .Field("m_Message", &Console::m_Message)
                        .Field("m_ScreenLayout", &Console::m_ScreenLayout)
                        .Field("m_ButtonClose", &Console::m_ButtonClose)
                        .Field("m_LabelCaption", &Console::m_LabelCaption)
                        .Field("m_ScreenPivot", &Console::m_ScreenPivot)
                        .Method("Init", &Console::Init);

const auto& s_events = NESEventAttribute::Declare<Console>({"Done"});
const auto& s_init = NESActionAttribute::Declare<Console>("Init");

// Looked up afresh on each use, as Done may run long after Init; null stands for a missing HUD as
// well as an unset panel.
EUIComputer* Panel() {
    Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->Computer.Get() : nullptr;
}

}  // namespace

void Console::Awake() {
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull()) Log::Error(E_LogGroup::Quill, "Console::Awake() ... NESController not found!");
}

void Console::Init() {
    EUIComputer* panel = Panel();
    if (panel == nullptr) {
        Log::Error(E_LogGroup::Quill, "Console::Init() ... " + FullName() +
                                          ": the HUD has no terminal panel; the terminal is not shown");
        return;
    }
    // The callback captures a handle instead of a bare this, because the panel may keep it longer
    // than the terminal lives; the null test then turns a late press into nothing.
    const Ref<Console> self(this);
    panel->RegisterCloseButton([self] {
        if (Console* live = self.Get()) live->Done();
    });
    panel->SetCaption(m_Caption);
    panel->SetDescription(m_Message);
    panel->Show(true);
    m_Shown = true;

    Game* game = Game::Instance();
    TimeManager* time = TimeManager::Instance();
    // A missing Game or TimeManager counts as running, so audio is paused even when neither
    // exists.
    const bool running = (game == nullptr || game->GameState() == E_GameState::Game) &&
                         (time == nullptr || !time->IsPaused());
    // A second Init while the terminal is shown finds m_PausedTheGame set and takes no second
    // pause, so the one resume in Done still balances it.
    if (!m_PausedTheGame && running) {
        if (game != nullptr) game->SetGameState(E_GameState::IngameMenu);
        engine::AudioListener::SetPause(true);
        if (time != nullptr) time->PauseTime();
        m_PausedTheGame = true;
    }
}

void Console::Done() {
    if (!m_Shown) return;
    // Cleared before the calls below, so a Done reached again from one of them returns at once.
    m_Shown = false;
    if (m_PausedTheGame) {
        m_PausedTheGame = false;
        if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Game);
        engine::AudioListener::SetPause(false);
        if (TimeManager* time = TimeManager::Instance()) time->UnpauseTime();
    }
    if (GUIBase_Layout* layout = m_ScreenLayout.Get())
        if (QVGuiManager* gui = QVGuiManager::Instance()) gui->ShowLayout(layout, false);
    if (EUIComputer* panel = Panel()) panel->Show(false);
    // Raised last, so a handler finds the game resumed and the panel hidden, and a handler that
    // runs Init again does not have its new screen closed by the rest of this call.
    if (NESController* controller = m_NESController.Get()) controller->SendGameEvent(this, "Done");
}

void Console::OnButtonReleased(GUIBase_Widget* widget) {
    const GUIBase_Button* button = m_ButtonClose.Get();
    if (widget != nullptr && button != nullptr && button->Widget() == widget) Done();
}

}  // namespace game
