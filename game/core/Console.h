#pragma once
// A terminal of the level: the level script's action "Init" shows its caption and message (text
// ids) on the HUD's terminal panel and holds the game while the player reads; the player closes it
// with a press anywhere on the panel, which calls Done: the game goes on and "Done" is raised
// through the dispatcher at or above the terminal (a terminal without one closes and raises
// nothing).
//
// One use, one "Done": the panel keeps only the close of the terminal shown last, however often
// Init ran, and Done does nothing while the terminal is not shown. The pause is the terminal's own:
// Init pauses game time and audio only when the game is running unpaused, and Done resumes only a
// pause Init made, so a pause menu or dialog that paused the game stays paused.
//
// Level data: {"type": "Console", "fields": {"m_Caption": 2050001, "m_Message": 2050002}}, with
// the wiring {"m_Event": "Done", ...} on the dispatcher.

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;
class NESController;

class Console : public Component {
public:
    // ----- Level data -----
    int m_Caption = 0;  // text id
    int m_Message = 0;  // text id
    Ref<GUIBase_Layout> m_ScreenLayout;  // an own-GUI layout hidden by Done; may be unset
    // The older own-GUI form of the screen: only m_ButtonClose is read (OnButtonReleased).
    Ref<GUIBase_Button> m_ButtonClose;
    Ref<GUIBase_Label> m_LabelCaption;
    Ref<GUIBase_Pivot> m_ScreenPivot;

    // Finds the dispatcher upward ("Console::Awake() ... NESController not found!" in the Quill
    // group without one).
    void Awake() override;

    // Action: shows the terminal (see above). Without the HUD's terminal panel an error says so and
    // nothing is shown.
    void Init();
    // Closes the terminal: the terminal's own pause resumed, m_ScreenLayout hidden, the panel
    // hidden, "Done" raised. Nothing while the terminal is not shown.
    void Done();
    // Done when `widget` is m_ButtonClose's.
    void OnButtonReleased(GUIBase_Widget* widget);
    // Does nothing; no caller.
    void Destroy() {}

    bool IsShown() const { return m_Shown; }
    bool PausedTheGame() const { return m_PausedTheGame; }

private:
    Ref<NESController> m_NESController;
    bool m_Shown = false;
    bool m_PausedTheGame = false;
};

}  // namespace game
