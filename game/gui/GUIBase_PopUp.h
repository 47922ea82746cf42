#pragma once
// A pop-up chooser of the own GUI: a child button's press shows the pop-up buttons, and the release
// reports the index of the pop-up button under the finger. The buttons go away once nothing
// touches the screen. It serves its child buttons only: it is not its widget's callback.

#include <functional>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Button;
class GUIBase_Widget;

class GUIBase_PopUp : public GUIBase_Callback {
public:
    using PopUpDelegate = std::function<void(int index)>;

    // ----- Set in the scene -----
    std::vector<Ref<GUIBase_Button>> m_PopUpButtons;

    void Start() override;
    // Hides the pop-up buttons once neither a touch nor the main mouse button is down.
    void Update() override;
    bool Callback(E_CallbackType /*type*/) override { return false; }
    void ChildButtonPressed(float v) override;
    void ChildButtonReleased() override;

    void RegisterPopUpDelegate(PopUpDelegate d) { m_PopUpDelegate = std::move(d); }
    bool PopUpButtonsVisible() const { return m_PopUpButtonsVisible; }
    GUIBase_Widget* Widget() const;

private:
    void ShowButtons(bool show);

    bool m_PopUpButtonsVisible = false;
    PopUpDelegate m_PopUpDelegate;
    Ref<GUIBase_Widget> m_Widget;
};

}  // namespace game
