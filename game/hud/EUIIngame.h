#pragma once
// The root of the in-mission menus on the engine's UI layer: the pause menu, the options panel
// and the help panel, set on the component in the mission's GUI scene.
//
// When made it puts the options panel in its in-mission mode.
//
// Level data: {"type": "EUIIngame", "fields": {"Menu": {"ref": ..., "component": "EUIIngameMenu"},
// "MainOptions": {"ref": ..., "component": "MainOption"}, "Help": {"ref": ..., "component":
// "HelpPanel"}}}.

#include "game/foundation/Engine.h"

namespace game {

class EUIIngameMenu;
class HelpPanel;
class MainOption;

class EUIIngame : public Component {
public:
    // ----- Data (set in the scene; each may be unset) -----
    Ref<EUIIngameMenu> Menu;
    Ref<MainOption> MainOptions;  // the in-mission options panel
    Ref<HelpPanel> Help;

    // The live root: the first one made whose object is not destroyed.
    static EUIIngame* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Closes the options panel when it is open (which stores the options, as its own close button
    // does) and deactivates the help panel.
    void ClosePanels();

private:
    static inline Ref<EUIIngame> s_Instance;
};

}  // namespace game
