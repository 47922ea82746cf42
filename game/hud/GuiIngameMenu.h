#pragma once
// The in-mission pause menu, reached through Instance(). So far it keeps whether it is shown and
// whether its restart button is disabled; its restart calls Mission::RestartCheckpoint.

#include "game/foundation/Engine.h"

namespace game {

class Mission;

class GuiIngameMenu : public Component {
public:
    static GuiIngameMenu* Instance();
    static void ClearInstance();

    void Awake() override;
    void OnDestroy() override;

    // Once per mission: keeps the mission and sets up the options screen (in-mission mode) and the
    // control layout editor.
    void Init(Mission& mission);
    void Show() { m_Shown = true; }
    void Hide() { m_Shown = false; }
    void DisableRestartButton(bool disable) { m_RestartDisabled = disable; }
    // The restart button: the mission restarts from its checkpoint at time scale 1.
    void RestartFromCheckpoint();

    bool Initialised() const { return !m_Mission.IsNull(); }
    bool IsShown() const { return m_Shown; }
    bool RestartDisabled() const { return m_RestartDisabled; }

private:
    static inline Ref<GuiIngameMenu> s_Instance;

    Ref<Mission> m_Mission;
    bool m_Shown = false;
    bool m_RestartDisabled = false;
};

}  // namespace game
