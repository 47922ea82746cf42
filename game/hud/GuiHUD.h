#pragma once
// The HUD hub of the running mission (one per mission GUI scene), reached through Instance().
// It owns the HUD's fourteen controllers (HudComponent), in a fixed order that every loop keeps:
// it initialises them for the mission, refreshes the enabled ones after every frame and on a 100 ms
// and a 200 ms tick, switches them through their four enable layers (the pause menu, the grab
// contest, the pad's idle controls, the tutorial) and is the one entry point through which the
// mission, the level script, the player's controls and the characters talk to the HUD. It also
// carries the switches into and out of the pause menu and the first help.
//
// Built controllers: the crosshair (slot 0), the radar (slot 1), the weapon slots (2), the move pad
// (3), the action buttons (4), the pause button (5), the messages (6), the indicators (7), the grab
// contest's buttons (8), the gadget buttons (9), the combat info (10), the arena score (11), the
// buy panel (12) and the tutorial hints (13). The hub also keeps what its callers pass (messages,
// weapons, gadgets, counters, health bars, tutorial panels, the move pad), so the state can be
// read back.

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/E_BodyPart.h"
#include "game/city/E_MissionType.h"
#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/hud/HudContest.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentAction;
class AgentHuman;
class GUIBase_Layout;
class GUIBase_Pivot;
class HudComponent;
class HudActions;
class HudArena;
class HudCrosshair;
class HudIndicators;
class HudIngameBuy;
class IngameBuy;
class HudMoveControl;
class HudPause;
class HudRadar;
class HudTutorial;
class HudWeaponSelector;
class HudGadgets;
class HudMessages;
class HudCombatInfo;
class Mission;

class GuiHUD : public Component {
public:
    enum class E_RadarObjectType { CarryObjectSource = 0, CarryObjectTarget = 1, ProtectObject = 2, Target = 3 };
    static constexpr int TutorialCount = 4;

    // The controllers' slots, in the order of every loop of the hub.
    enum E_HudSlot : int {
        kCrosshair = 0,
        kRadar = 1,
        kWeaponSelector = 2,
        kMoveControl = 3,
        kActions = 4,
        kPause = 5,
        kMessages = 6,
        kIndicators = 7,
        kContest = 8,
        kGadgets = 9,
        kCombatInfo = 10,
        kArena = 11,
        kIngameBuy = 12,
        kTutorial = 13,
        kHudComponentCount = 14,
    };
    static constexpr float kTick100ms = 0.1f;   // seconds
    static constexpr float kTick200ms = 0.2f;   // seconds
    static constexpr float kPadIdleTime = 10.f;  // seconds without a touch before a pad hides the touch controls
    static constexpr const char* s_PivotMainName = "MainHUD";
    static constexpr const char* s_LayoutMainName = "HUD_Layout";

    GuiHUD();
    ~GuiHUD() override;

    static GuiHUD* Instance();
    static void ClearInstance();
    // The built controllers of the running hub; null without a hub.
    static HudCrosshair* hudCrosshair();
    static HudRadar* hudRadar();
    static HudMoveControl* hudMoveControl();
    static HudActions* hudActions();
    static HudPause* hudPause();
    static HudIndicators* hudIndicators();
    static HudArena* hudArena();
    static HudTutorial* hudTutorial();
    static HudWeaponSelector* hudWeaponSelector();
    static HudGadgets* hudGadgets();
    static HudIngameBuy* hudIngameBuy();
    static HudContest* hudContest();
    static HudMessages* hudMessages();
    static HudCombatInfo* hudCombatInfo();

    // Sets Instance and constructs the controllers.
    void Awake() override;
    // Stops the routines and delayed calls, lets every controller release, clears Instance.
    void OnDestroy() override;
    // After every frame, while the HUD is initialised and shown, the refresh of the controllers
    // (see Refresh).
    void LateUpdate() override;

    // Once per mission: the pivot "MainHUD" and its layout "HUD_Layout" (missing: an error and no
    // controller is initialised), the controllers' Init, their default visibility and the home
    // positions of the movable controls. The HUD stays hidden until Show.
    void Init(Mission& mission);
    bool Initialised() const { return m_Initialised; }
    bool IsHidden() const { return m_IsHidden; }

    // Both do nothing while this component is disabled; Show is also refused during a cutscene.
    // Show re-applies the player's touch scheme and control mode and switches layer IngameMenu on
    // for every controller; Hide switches it off.
    void Show();
    void Hide();
    void PlayCutsceneBegin() { m_CutscenePlaying = true; }
    void PlayCutsceneEnd() { m_CutscenePlaying = false; }
    bool PlayingCutscene() const { return m_CutscenePlaying; }

    // The controller of a slot (null when the slot is empty or out of range).
    HudComponent* GetHudComponent(int slot) const;
    // Puts a controller into a slot, replacing what was there (the slots of controllers not built
    // yet are empty; tests put their own controllers there).
    void SetHudComponent(int slot, std::unique_ptr<HudComponent> component);
    // The time manager's clock at the last 100 ms and 200 ms ticks; 0 until the first.
    float Last100msUpdate() const { return m_Last100msUpdate; }
    float Last200msUpdate() const { return m_Last200msUpdate; }

    // The refresh after a frame at clock time `t` (seconds, the time manager's time since the
    // level was loaded) with the real frame time `realDeltaTime`: every enabled controller in
    // order gets LateUpdate, then the due ticks; the ticks keep their phase; then the rule of the
    // pad's idle controls. Nothing while the HUD is hidden or not initialised.
    void Refresh(float t, float realDeltaTime);

    // The resets of a new try and of the mission.
    void OnMissionReset() { ++m_MissionResets; }
    // Hides the messages for good until the HUD shows its controllers again (see HudMessages).
    void HideAllMessages();
    // After a checkpoint reload: no cutscene, the default visibility again, every controller reset.
    void Reset();
    int MissionResets() const { return m_MissionResets; }
    int MessageHides() const { return m_MessageHides; }
    int Resets() const { return m_Resets; }

    // The pause menu: asks for an interstitial, then the mission's GUI state IngameMenu (the HUD
    // hidden, the menu shown), the subtitles hidden and suspended, game state IngameMenu, audio and
    // time paused. Nothing without a mission, when the game state is IngameMenu already or while
    // the GUI manager fades (every request is counted).
    void SwitchToIngameMenu();
    // The first help: the same without the advertisement and with the help shown.
    void SwitchToFirstHelp();
    // Back to play from either: the subtitles back, the mission's GUI state HUD, game state Game,
    // time and audio resumed.
    void SwitchBackFromIngameMenu() { SwitchToGame(); }
    void SwitchBackFromFirstHelp() { SwitchToGame(); }
    void SwitchToGame();
    int IngameMenuOpenings() const { return m_IngameMenuOpenings; }

    // Tutorial panels 0..3 (others are ignored), through the tutorial controller when it exists.
    void ShowTutorial(int index, bool show);
    void HideTutorials();
    bool TutorialShown(int index) const;

    // ----- The arena score (the arena director's calls) -----
    void SetArenaScore(int score);
    void ShowArenaScore(bool show);
    // Layer Tutorial of the actions, the pause button, the radar, the gadget buttons, the
    // indicators and the crosshair.
    void EnableControlsTutorial(bool on);
    bool ControlsTutorial() const { return m_ControlsTutorial; }
    // While a subtitle sequence runs: the actions, the weapon selector and the crosshair hidden.
    void HideWeaponControls();
    void ShowWeaponControls();

    // ----- The player's notes (kept for the HUD's components) -----
    enum class E_MessageType { Objective = 0, Information = 1, Console = 2, SecondObjective = 3 };
    struct Message {
        E_MessageType type = E_MessageType::Information;
        std::string text;
        bool permanent = false;
        float seconds = 0.f;
    };
    // Both also reach the weapon selector.
    void SetWeapons(std::vector<E_WeaponID> weapons);
    void OnCurrentWeaponChanged(E_WeaponID weapon);
    // The weapon in weapon-selector slot `index` (0..3), None without the selector.
    E_WeaponID WeaponID(int index) const;
    // Also reaches the gadget buttons.
    void SetGadgets(std::vector<E_ItemID> gadgets);
    // A message for the HUD's message lines (HudMessages); `seconds` <= 0 is the line's default
    // hold, `permanent` keeps an objective as the small reminder. Each is also kept in Messages().
    void ShowMessage(E_MessageType type, std::string text, bool permanent, float seconds);
    // The same with the text of `messageId` from the text database.
    void ShowMessage(E_MessageType type, int messageId, bool permanent, float seconds);
    void OnAmmoCollected(E_WeaponID weapon, int amount) { m_AmmoCollected.emplace_back(weapon, amount); }
    // Every action posted on the player's blackboard while the player is in play, passed to every
    // controller in order.
    void HandleAction(AgentAction* action);
    const std::vector<E_WeaponID>& Weapons() const { return m_Weapons; }
    E_WeaponID CurrentWeapon() const { return m_CurrentWeapon; }
    const std::vector<E_ItemID>& Gadgets() const { return m_Gadgets; }
    const std::vector<Message>& Messages() const { return m_Messages; }
    const std::vector<std::pair<E_WeaponID, int>>& AmmoCollected() const { return m_AmmoCollected; }
    int PlayerActions() const { return m_PlayerActions; }

    // ----- Hits and the revive offer -----
    // A hit the player landed on an enemy, with whether it removed a part: the crosshair's hit mark.
    struct AgentHit {
        E_BodyPart bodyPart = E_BodyPart::Body;
        bool bodyPartRemoved = false;
    };
    void OnAgentHit(AgentHuman* agent, E_BodyPart bodyPart, bool bodyPartRemoved);
    // The last hits reported, oldest first: at most kAgentHitsKept, in room reserved once, so a long
    // fight neither grows the record nor allocates for it.
    static constexpr size_t kAgentHitsKept = 256;
    const std::vector<AgentHit>& AgentHits() const { return m_AgentHits; }
    // The revive offer: the Hud's ReviveDialog view when the scene has one (see ReviveDialog);
    // without the view the hub holds the offer itself, paused the same way, for code that answers
    // it. Opening keeps the callback that its refusal runs; an offer already open stays as it is.
    // false closes it (time and audio back, HUD shown) and drops the callback.
    void ShowReviveDialog(bool show, std::function<void()> callback);
    // Whether the revive offer is open.
    bool ReviveDialogShown() const;
    // The offer's answers. OK: the view asks for the rewarded video (revival when it is watched,
    // the refusal otherwise); without the view the revival follows at once. Cancel runs the kept
    // callback while still paused. Both close the offer.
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
    // The action key of a pad or the keyboard: the buy button of an open buy panel, then, during a
    // contest, the contest button expected next.
    void SimulateIngameAction();
    int SimulatedActions() const { return m_SimulatedActions; }
    // Every controller places its movable controls where the options store says (also called by
    // the control customisation and by the options store when it mirrors the controls).
    void UpdateControlsPosition();

    // ----- The buy panel of the level's buy stations -----
    using IngameBuyCallback = std::function<void(bool buyPressed)>;
    // Opens the panel for the station; the callback hears whether the buy button was pressed.
    void ShowIngameBuy(IngameBuy* station, IngameBuyCallback closeCallback);
    // Closes the panel when it serves `station` (null: whichever station it serves).
    void HideIngameBuy(IngameBuy* station = nullptr);

    // ----- The grab contest's buttons -----
    using ContestResult = HudContestResult;
    using ContestResultCallback = HudContest::Callback;
    // One button per object (at most five), following the object; results go to the callback.
    // Every controller but the contest's is switched off by layer Contest meanwhile.
    void StartContest(const std::vector<SceneObject*>& objects, ContestResultCallback callback);
    // Ends the contest without a further result; layer Contest back on.
    void StopContest();
    // A touch on contest button k (1..5).
    void ContestButtonDelegate(int k);
    // The contest's controller (slot 8); a stand-in with no widgets when the slot holds another
    // controller (tests), so callers need no check.
    const HudContest& Contest() const;

    // The radar's tracked objects: five slots (carry source, carry target, target, two protected
    // objects); registering with no free slot of the type logs a warning.
    void RegisterRadarObject(SceneObject* object, E_RadarObjectType type);
    void UnregisterRadarObject(SceneObject* object, E_RadarObjectType type);
    bool IsRadarObject(const SceneObject* object, E_RadarObjectType type) const;
    // The first slot holding the object blinks or stops (a warning when none holds it).
    void HighlightRadarObject(SceneObject* object, bool highlight);
    bool IsRadarObjectHighlighted(const SceneObject* object) const;

    // ----- The mission objective's indicators (nothing while this component is disabled) -----
    void SetMissionType(E_MissionType type);
    // The objective counter: a number or a time in seconds; the last set decides which is shown.
    void SetCounter(int counter);
    void SetCounterTime(float seconds);
    void ShowCounter(bool show);
    void ShowCarryObjectIcon(bool show);
    // The object starts or stops being repaired (the indicators' repair icon).
    void ShowRepairIndicator(SceneObject* object, bool show);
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
    // Constructs the controllers that exist, in slot order.
    void CreateHudComponents();
    // Layer `layer` of the controllers in `slots`, in that order.
    void EnableLayer(std::initializer_list<int> slots, int layer, bool on);
    void EnableLayerAll(int layer, bool on, int except = -1);
    // The pad rule: layer Controls of the move pad, the actions and the pause button.
    void UpdatePadControls();
    // Hides and suspends (or shows and resumes) the running subtitles.
    static void SuspendSubtitles(bool suspend);
    // The options store's hooks while this hub is initialised: it answers that the HUD is ready, and
    // mirrored controls move at once.
    void AttachToOptions();
    void DetachFromOptions();

    static inline Ref<GuiHUD> s_Instance;
    std::array<std::unique_ptr<HudComponent>, kHudComponentCount> m_HudComponents;
    HudCrosshair* m_hudCrosshair = nullptr;
    HudRadar* m_hudRadar = nullptr;
    HudMoveControl* m_hudMoveControl = nullptr;
    HudActions* m_hudActions = nullptr;
    HudPause* m_hudPause = nullptr;
    HudIndicators* m_hudIndicators = nullptr;
    HudArena* m_hudArena = nullptr;
    HudTutorial* m_hudTutorial = nullptr;
    HudWeaponSelector* m_hudWeaponSelector = nullptr;
    HudGadgets* m_hudGadgets = nullptr;
    HudIngameBuy* m_hudIngameBuy = nullptr;
    HudMessages* m_hudMessages = nullptr;
    HudCombatInfo* m_hudCombatInfo = nullptr;
    Ref<GUIBase_Pivot> m_PivotMain;
    Ref<GUIBase_Layout> m_LayoutMain;
    float m_Last100msUpdate = 0.f;
    float m_Last200msUpdate = 0.f;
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
    HudContest* m_hudContest = nullptr;
    EventToken m_MirroredToken{};
    bool m_AttachedToOptions = false;

    Ref<Mission> m_Mission;
    bool m_Initialised = false;
    bool m_IsHidden = true;
    bool m_CutscenePlaying = false;
    bool m_ControlsTutorial = true;
    std::array<bool, TutorialCount> m_Tutorials{};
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
