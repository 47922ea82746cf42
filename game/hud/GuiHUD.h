#pragma once
// The HUD hub of the running mission (one per mission GUI scene), reached through Instance().
// So far it keeps the state the mission and the level script drive: initialised, hidden, the
// cutscene mark, the tutorial panels, the controls-tutorial switch and the radar targets, and it
// switches to the pause menu. Drawing its components comes with the HUD's layouts.

#include <array>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class Mission;

class GuiHUD : public Component {
public:
    enum class E_RadarObjectType { CarryObjectSource = 0, CarryObjectTarget = 1, ProtectObject = 2, Target = 3 };
    static constexpr int TutorialCount = 4;

    static GuiHUD* Instance();
    static void ClearInstance();

    void Awake() override;
    void OnDestroy() override;

    void Init(Mission& mission);
    bool Initialised() const { return m_Initialised; }
    bool IsHidden() const { return m_IsHidden; }

    // Both do nothing while this component is disabled; Show is also refused during a cutscene.
    void Show();
    void Hide();
    void PlayCutsceneBegin() { m_CutscenePlaying = true; }
    void PlayCutsceneEnd() { m_CutscenePlaying = false; }

    // The resets of a new try and of the mission.
    void OnMissionReset() { ++m_MissionResets; }
    void HideAllMessages() { ++m_MessageHides; }
    void Reset() { ++m_Resets; }
    int MissionResets() const { return m_MissionResets; }
    int MessageHides() const { return m_MessageHides; }
    int Resets() const { return m_Resets; }

    // The pause menu: game state IngameMenu, audio and time paused, the in-mission menu shown.
    void SwitchToIngameMenu();
    // The first help: game state IngameMenu and time paused.
    void SwitchToFirstHelp();
    // Back to play from either: game state Game, time unpaused.
    void SwitchToGame();
    int IngameMenuOpenings() const { return m_IngameMenuOpenings; }

    // Tutorial panels 0..3 (others are ignored).
    void ShowTutorial(int index, bool show);
    void HideTutorials();
    bool TutorialShown(int index) const;
    void EnableControlsTutorial(bool on) { m_ControlsTutorial = on; }
    bool ControlsTutorial() const { return m_ControlsTutorial; }

    void RegisterRadarObject(SceneObject* object, E_RadarObjectType type);
    void UnregisterRadarObject(SceneObject* object, E_RadarObjectType type);
    bool IsRadarObject(const SceneObject* object, E_RadarObjectType type) const;

private:
    struct RadarEntry {
        Ref<SceneObject> object;
        E_RadarObjectType type;
    };

    static inline Ref<GuiHUD> s_Instance;

    Ref<Mission> m_Mission;
    bool m_Initialised = false;
    bool m_IsHidden = true;
    bool m_CutscenePlaying = false;
    bool m_ControlsTutorial = true;
    std::array<bool, TutorialCount> m_Tutorials{};
    std::vector<RadarEntry> m_Radar;
    int m_MissionResets = 0;
    int m_MessageHides = 0;
    int m_Resets = 0;
    int m_IngameMenuOpenings = 0;
};

}  // namespace game
