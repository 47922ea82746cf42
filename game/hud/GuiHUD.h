#pragma once
// The HUD hub of the running mission (one per mission GUI scene), reached through Instance().
// So far it keeps the state the mission and the level script drive: initialised, hidden, the
// cutscene mark, the tutorial panels, the controls-tutorial switch, the radar targets, the
// objective's counter and mission type and the protected objects' health bars, and it switches to
// the pause menu. Of its components only the grab contest's buttons are drawn so far
// (HudContestButtons); the others come with the HUD's layouts.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/characters/E_BodyPart.h"
#include "game/city/E_MissionType.h"
#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/hud/HudContest.h"
#include "game/hud/HudContestButtons.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentAction;
class AgentHuman;
class GUIBase_Layout;
class Mission;

class GuiHUD : public Component {
public:
    enum class E_RadarObjectType { CarryObjectSource = 0, CarryObjectTarget = 1, ProtectObject = 2, Target = 3 };
    static constexpr int TutorialCount = 4;

    static GuiHUD* Instance();
    static void ClearInstance();

    void Awake() override;
    void OnDestroy() override;
    // After every frame: the contest buttons' clock runs on the game's frame time.
    void LateUpdate() override;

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

    // ----- The player's notes (kept for the HUD's components) -----
    enum class E_MessageType { Objective = 0, Information = 1, Console = 2, SecondObjective = 3 };
    struct Message {
        E_MessageType type = E_MessageType::Information;
        std::string text;
        bool permanent = false;
        float seconds = 0.f;
    };
    void SetWeapons(std::vector<E_WeaponID> weapons) { m_Weapons = std::move(weapons); }
    void OnCurrentWeaponChanged(E_WeaponID weapon) { m_CurrentWeapon = weapon; }
    void SetGadgets(std::vector<E_ItemID> gadgets) { m_Gadgets = std::move(gadgets); }
    void ShowMessage(E_MessageType type, std::string text, bool permanent, float seconds) {
        m_Messages.push_back({type, std::move(text), permanent, seconds});
    }
    void OnAmmoCollected(E_WeaponID weapon, int amount) { m_AmmoCollected.emplace_back(weapon, amount); }
    // Every action posted on the player's blackboard while the player is in play.
    void HandleAction(AgentAction* /*action*/) { ++m_PlayerActions; }
    const std::vector<E_WeaponID>& Weapons() const { return m_Weapons; }
    E_WeaponID CurrentWeapon() const { return m_CurrentWeapon; }
    const std::vector<E_ItemID>& Gadgets() const { return m_Gadgets; }
    const std::vector<Message>& Messages() const { return m_Messages; }
    const std::vector<std::pair<E_WeaponID, int>>& AmmoCollected() const { return m_AmmoCollected; }
    int PlayerActions() const { return m_PlayerActions; }

    // ----- Hits and the revive offer -----
    // A hit the player landed on an enemy (the crosshair's hit mark), with whether it removed a part.
    struct AgentHit {
        E_BodyPart bodyPart = E_BodyPart::Body;
        bool bodyPartRemoved = false;
    };
    void OnAgentHit(AgentHuman* agent, E_BodyPart bodyPart, bool bodyPartRemoved);
    const std::vector<AgentHit>& AgentHits() const { return m_AgentHits; }
    // Opens the revive offer (HUD hidden, game state IngameMenu, audio and time paused) and keeps the
    // callback that its refusal runs; an offer already open stays as it is. false closes it (time and
    // audio back, HUD shown) and drops the callback.
    void ShowReviveDialog(bool show, std::function<void()> callback);
    // Whether the revive offer is open.
    bool ReviveDialogShown() const { return m_ReviveDialogShown; }
    // The offer's answers: OK revives the player (after the rewarded video), Cancel runs the kept
    // callback; both close the offer first.
    void ReviveDialogOk();
    void ReviveDialogCancel();

    // The gadget in HUD gadget slot `slot`: the slot's entry of the gadget list, None out of range.
    E_ItemID ItemID(int slot) const;

    // ----- The player's touch controls -----
    // The on-screen move pad: pressed, dragged and released at screen points (pixels, origin at
    // the bottom left); the floating pad's base shown at a point or hidden.
    void JoystickDown(Vector2 point);
    void JoystickUpdate(Vector2 point);
    void JoystickUp();
    void JoystickBaseShow(Vector2 point);
    void JoystickBaseHide();
    bool JoystickPressed() const { return m_JoystickPressed; }
    Vector2 JoystickKnob() const { return m_JoystickKnob; }
    bool JoystickBaseShown() const { return m_JoystickBaseShown; }
    Vector2 JoystickBase() const { return m_JoystickBase; }
    // The HUD's layouts, which take their own touches (buttons). A layout added twice counts once.
    void AddLayout(GUIBase_Layout* layout);
    // One of the HUD's layouts holds this finger.
    bool FingerIdInUse(int fingerId) const;
    // The layouts drop a touch they hold.
    void ReleaseFinger(const Touch& touch);
    // The action key of a pad or the keyboard, pressed as a touch of the expected button would be.
    // During a contest it presses the contest button expected next.
    void SimulateIngameAction() {
        ++m_SimulatedActions;
        m_Contest.SimulateIngameAction();
    }
    int SimulatedActions() const { return m_SimulatedActions; }

    // ----- The grab contest's buttons -----
    using ContestResult = HudContestResult;
    using ContestResultCallback = HudContest::Callback;
    // One button per object (at most five), following the object; results go to the callback.
    void StartContest(const std::vector<SceneObject*>& objects, ContestResultCallback callback);
    // Ends the contest without a further result.
    void StopContest();
    // A touch on contest button k (1..5).
    void ContestButtonDelegate(int k) { m_Contest.ContestButtonDelegate(k); }
    const HudContest& Contest() const { return m_Contest; }
    // The contest's buttons on screen.
    const HudContestButtons& ContestButtons() const { return m_ContestButtons; }

    void RegisterRadarObject(SceneObject* object, E_RadarObjectType type);
    void UnregisterRadarObject(SceneObject* object, E_RadarObjectType type);
    bool IsRadarObject(const SceneObject* object, E_RadarObjectType type) const;
    // Marks every radar mark of the object highlighted or not (always, also while disabled).
    void HighlightRadarObject(SceneObject* object, bool highlight);
    bool IsRadarObjectHighlighted(const SceneObject* object) const;

    // ----- The mission objective's indicators (nothing while this component is disabled) -----
    void SetMissionType(E_MissionType type);
    // The objective counter: a number or a time in seconds; the last set decides which is shown.
    void SetCounter(int counter);
    void SetCounterTime(float seconds);
    void ShowCounter(bool show);
    void ShowCarryObjectIcon(bool show);
    E_MissionType MissionType() const { return m_MissionType; }
    int Counter() const { return m_Counter; }
    float CounterTime() const { return m_CounterTime; }
    bool CounterIsTime() const { return m_CounterIsTime; }
    bool CounterShown() const { return m_CounterShown; }
    bool CarryObjectIconShown() const { return m_CarryObjectIconShown; }

    // ----- Health bars of protected objects (always) -----
    struct ObjectHP {
        Ref<SceneObject> object;
        float hp = 1.f;  // 0..1
        bool highlight = false;
    };
    // A second registration of the same object is ignored.
    void RegisterObjectHP(SceneObject* object);
    // Nothing for an object without a bar.
    void SetObjectHP(SceneObject* object, float hp, bool highlight);
    void UnregisterObjectHP(SceneObject* object);
    // The object's bar, or null.
    const ObjectHP* FindObjectHP(const SceneObject* object) const;

private:
    struct RadarEntry {
        Ref<SceneObject> object;
        E_RadarObjectType type;
        bool highlight = false;
    };

    static inline Ref<GuiHUD> s_Instance;
    std::vector<E_WeaponID> m_Weapons;
    E_WeaponID m_CurrentWeapon = E_WeaponID::None;
    std::vector<E_ItemID> m_Gadgets;
    std::vector<Message> m_Messages;
    std::vector<std::pair<E_WeaponID, int>> m_AmmoCollected;
    int m_PlayerActions = 0;
    std::vector<AgentHit> m_AgentHits;
    bool m_ReviveDialogShown = false;
    std::function<void()> m_ReviveCallback;
    bool m_JoystickPressed = false;
    Vector2 m_JoystickKnob;
    bool m_JoystickBaseShown = false;
    Vector2 m_JoystickBase;
    std::vector<Ref<GUIBase_Layout>> m_Layouts;
    int m_SimulatedActions = 0;
    HudContest m_Contest;
    HudContestButtons m_ContestButtons;

    Ref<Mission> m_Mission;
    bool m_Initialised = false;
    bool m_IsHidden = true;
    bool m_CutscenePlaying = false;
    bool m_ControlsTutorial = true;
    std::array<bool, TutorialCount> m_Tutorials{};
    std::vector<RadarEntry> m_Radar;
    E_MissionType m_MissionType = E_MissionType::None;
    int m_Counter = 0;
    float m_CounterTime = 0.f;
    bool m_CounterIsTime = false;
    bool m_CounterShown = false;
    bool m_CarryObjectIconShown = false;
    std::vector<ObjectHP> m_ObjectHPs;
    int m_MissionResets = 0;
    int m_MessageHides = 0;
    int m_Resets = 0;
    int m_IngameMenuOpenings = 0;
};

}  // namespace game
