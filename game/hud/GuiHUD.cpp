/*
 * Owns the HUD components in an array of slots and passes game events, layer switches and timed
 * updates on to them. Awake creates the components, Init finds the main layout, sets them up and
 * leaves the HUD hidden, and Show has to follow before LateUpdate drives them. The typed pointers,
 * such as m_hudRadar, are borrowed from the slots and must change together with them. Several
 * calls also record their values in the hub, whether or not a view takes them. The ingame menu,
 * the first help and the revive dialog stop game state, sound and time together.
 */
#include "game/hud/GuiHUD.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/core/Game.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiIngameMenu.h"
#include "game/hud/GuiSubtitles.h"
#include "game/hud/GuiSubtitlesRenderer.h"
#include "game/hud/HudActions.h"
#include "game/hud/HudArena.h"
#include "game/hud/HudComponent.h"
#include "game/hud/HudCrosshair.h"
#include "game/hud/HudCombatInfo.h"
#include "game/hud/HudGadgets.h"
#include "game/hud/HudIndicators.h"
#include "game/hud/HudIngameBuy.h"
#include "game/hud/HudMessages.h"
#include "game/hud/HudMoveControl.h"
#include "game/hud/HudPause.h"
#include "game/hud/HudRadar.h"
#include "game/hud/Hud.h"
#include "game/hud/ReviveDialog.h"
#include "game/hud/HudTutorial.h"
#include "game/hud/HudWeaponSelector.h"
#include "game/gui/TextDatabase.h"
#include "game/online/PavlixSdk.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiHUD>("GuiHUD");

constexpr float kNeverTicked = 0.00001f;  // seconds: a stamp below this never ran

using Layer = HudComponent::EnableLayer;

constexpr int L(Layer layer) { return static_cast<int>(layer); }

// The stamp of a tick that ran at `t`: one period on, so the tick keeps its phase, unless it ran
// early or more than a period late, when it starts again from `t`.
float Advance(float stamp, float t, float period) {
    // With a period of 0.1 and a stamp of 1.0, a tick at 1.13 is 0.03 late and the new stamp is
    // 1.10, so the next tick is due after 1.20 and not 1.23. A tick at 1.25 is 0.15 late, more
    // than a period, and the stamp becomes 1.25, which drops the missed tick instead of catching
    // up.
    const float late = t - stamp - period;
    return (late < 0.f || late > period) ? t : t - late;
}

}  // namespace

// Both are defined here because destroying the slots' unique_ptr needs the complete HudComponent
// type.
GuiHUD::GuiHUD() = default;
GuiHUD::~GuiHUD() = default;

GuiHUD* GuiHUD::Instance() {
    return s_Instance.Get();
}

// Clears the pointer whichever hub it names, while OnDestroy clears it only for its own hub.
void GuiHUD::ClearInstance() {
    s_Instance = nullptr;
}

// Like the other static getters below, it gives null without a hub and also when the slot is empty
// or holds another class, so callers test the result. The pointer is borrowed: SetHudComponent on
// the same slot or OnDestroy ends its life.
HudCrosshair* GuiHUD::hudCrosshair() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudCrosshair : nullptr;
}

HudRadar* GuiHUD::hudRadar() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudRadar : nullptr;
}

HudMoveControl* GuiHUD::hudMoveControl() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudMoveControl : nullptr;
}

HudActions* GuiHUD::hudActions() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudActions : nullptr;
}

HudPause* GuiHUD::hudPause() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudPause : nullptr;
}

HudArena* GuiHUD::hudArena() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudArena : nullptr;
}

HudTutorial* GuiHUD::hudTutorial() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudTutorial : nullptr;
}

HudIndicators* GuiHUD::hudIndicators() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudIndicators : nullptr;
}

HudWeaponSelector* GuiHUD::hudWeaponSelector() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudWeaponSelector : nullptr;
}

HudGadgets* GuiHUD::hudGadgets() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudGadgets : nullptr;
}

HudContest* GuiHUD::hudContest() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudContest : nullptr;
}

// Lets a reader skip the null test: without a contest component it answers from one shared, idle
// HudContest.
const HudContest& GuiHUD::Contest() const {
    // Never destroyed: it must outlive every hub, and its views' handles the engine's shutdown.
    static const HudContest* const s_none = new HudContest();
    return m_hudContest != nullptr ? *m_hudContest : *s_none;
}

void GuiHUD::ContestButtonDelegate(int k) {
    if (m_hudContest != nullptr) m_hudContest->ContestButtonDelegate(k);
}

HudIngameBuy* GuiHUD::hudIngameBuy() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudIngameBuy : nullptr;
}

HudMessages* GuiHUD::hudMessages() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudMessages : nullptr;
}

HudCombatInfo* GuiHUD::hudCombatInfo() {
    GuiHUD* hub = Instance();
    return hub != nullptr ? hub->m_hudCombatInfo : nullptr;
}

// The instance is set before the components are built, so the static getters already work in their
// constructors, though they return null for a component not yet made.
void GuiHUD::Awake() {
    s_Instance = this;
    CreateHudComponents();
}

// Each typed pointer is taken before the move, since the unique_ptr is empty afterwards. The loops
// over m_HudComponents run by slot index, so the order of the blocks here does not decide the
// order of updates.
void GuiHUD::CreateHudComponents() {
    auto crosshair = std::make_unique<HudCrosshair>();
    m_hudCrosshair = crosshair.get();
    m_HudComponents[kCrosshair] = std::move(crosshair);
    auto radar = std::make_unique<HudRadar>();
    m_hudRadar = radar.get();
    m_HudComponents[kRadar] = std::move(radar);
    auto weaponSelector = std::make_unique<HudWeaponSelector>();
    m_hudWeaponSelector = weaponSelector.get();
    m_HudComponents[kWeaponSelector] = std::move(weaponSelector);
    auto move = std::make_unique<HudMoveControl>();
    m_hudMoveControl = move.get();
    m_HudComponents[kMoveControl] = std::move(move);
    auto actions = std::make_unique<HudActions>();
    m_hudActions = actions.get();
    m_HudComponents[kActions] = std::move(actions);
    auto pause = std::make_unique<HudPause>();
    m_hudPause = pause.get();
    m_HudComponents[kPause] = std::move(pause);
    auto indicators = std::make_unique<HudIndicators>();
    m_hudIndicators = indicators.get();
    m_HudComponents[kIndicators] = std::move(indicators);
    auto contest = std::make_unique<HudContest>();
    m_hudContest = contest.get();
    m_HudComponents[kContest] = std::move(contest);
    auto arena = std::make_unique<HudArena>();
    m_hudArena = arena.get();
    m_HudComponents[kArena] = std::move(arena);
    auto tutorial = std::make_unique<HudTutorial>();
    m_hudTutorial = tutorial.get();
    m_HudComponents[kTutorial] = std::move(tutorial);
    auto gadgets = std::make_unique<HudGadgets>();
    m_hudGadgets = gadgets.get();
    m_HudComponents[kGadgets] = std::move(gadgets);
    auto ingameBuy = std::make_unique<HudIngameBuy>();
    m_hudIngameBuy = ingameBuy.get();
    m_HudComponents[kIngameBuy] = std::move(ingameBuy);
    auto messages = std::make_unique<HudMessages>();
    m_hudMessages = messages.get();
    m_HudComponents[kMessages] = std::move(messages);
    auto combatInfo = std::make_unique<HudCombatInfo>();
    m_hudCombatInfo = combatInfo.get();
    m_HudComponents[kCombatInfo] = std::move(combatInfo);
}

// Takes any int: a slot out of range gives null, just as an empty slot does, and the layer helpers
// rely on that to skip both.
HudComponent* GuiHUD::GetHudComponent(int slot) const {
    if (slot < 0 || slot >= kHudComponentCount) return nullptr;
    return m_HudComponents[static_cast<size_t>(slot)].get();
}

// Replaces one slot and its typed pointer together. The dynamic_cast gives null for a component of
// another class, so the slot can hold a substitute that still gets the common calls while the
// typed getter reports nothing. The casts have to come before the move, which empties component. A
// new slot needs its own line here, or its typed pointer would go on naming the destroyed
// component.
void GuiHUD::SetHudComponent(int slot, std::unique_ptr<HudComponent> component) {
    if (slot < 0 || slot >= kHudComponentCount) return;
    if (slot == kCrosshair) m_hudCrosshair = dynamic_cast<HudCrosshair*>(component.get());
    if (slot == kRadar) m_hudRadar = dynamic_cast<HudRadar*>(component.get());
    if (slot == kMoveControl) m_hudMoveControl = dynamic_cast<HudMoveControl*>(component.get());
    if (slot == kActions) m_hudActions = dynamic_cast<HudActions*>(component.get());
    if (slot == kPause) m_hudPause = dynamic_cast<HudPause*>(component.get());
    if (slot == kIndicators) m_hudIndicators = dynamic_cast<HudIndicators*>(component.get());
    if (slot == kArena) m_hudArena = dynamic_cast<HudArena*>(component.get());
    if (slot == kTutorial) m_hudTutorial = dynamic_cast<HudTutorial*>(component.get());
    if (slot == kWeaponSelector) m_hudWeaponSelector = dynamic_cast<HudWeaponSelector*>(component.get());
    if (slot == kGadgets) m_hudGadgets = dynamic_cast<HudGadgets*>(component.get());
    if (slot == kContest) m_hudContest = dynamic_cast<HudContest*>(component.get());
    if (slot == kIngameBuy) m_hudIngameBuy = dynamic_cast<HudIngameBuy*>(component.get());
    if (slot == kMessages) m_hudMessages = dynamic_cast<HudMessages*>(component.get());
    if (slot == kCombatInfo) m_hudCombatInfo = dynamic_cast<HudCombatInfo*>(component.get());
    m_HudComponents[static_cast<size_t>(slot)] = std::move(component);
}

// Takes the hub down in stages: all components get OnDestroy while each of them still exists, then
// the typed pointers are cleared, and only then are the objects freed. A component's destructor
// that asks a getter therefore finds null and not a freed neighbour.
void GuiHUD::OnDestroy() {
    StopAllRoutines();
    CancelInvoke();
    for (auto& component : m_HudComponents)
        if (component) component->OnDestroy();
    m_hudCrosshair = nullptr;
    m_hudRadar = nullptr;
    m_hudMoveControl = nullptr;
    m_hudActions = nullptr;
    m_hudPause = nullptr;
    m_hudIndicators = nullptr;
    m_hudArena = nullptr;
    m_hudTutorial = nullptr;
    m_hudWeaponSelector = nullptr;
    m_hudGadgets = nullptr;
    m_hudIngameBuy = nullptr;
    m_hudContest = nullptr;
    m_hudMessages = nullptr;
    m_hudCombatInfo = nullptr;
    for (auto& component : m_HudComponents) component.reset();
    DetachFromOptions();
    // Another hub may have registered itself in the meantime, and its instance must stay.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiHUD::LateUpdate() {
    const TimeManager* time = TimeManager::Instance();
    // Real time: the HUD's timers (the contest's windows among them) keep their pace in slow motion.
    const float realDeltaTime = TimeManager::RealFrameTime();
    // The ticks run on level time but the components get the real frame time, so the two values
    // may advance at different rates. Without a TimeManager the engine's own level time is used.
    const float t = time != nullptr ? time->timeSinceLevelLoad() : Time::TimeSinceLevelLoad();
    Refresh(t, realDeltaTime);
}

// Runs one frame for the enabled components. A hidden HUD gets nothing, not even the pad check at
// the end.
void GuiHUD::Refresh(float t, float realDeltaTime) {
    if (!m_Initialised || m_IsHidden) return;
    // Both decisions are made once before the loop, so all components of a frame see the same
    // ticks. A stamp still near zero counts as due at once.
    const bool due100 = m_Last100msUpdate < kNeverTicked || t - m_Last100msUpdate > kTick100ms;
    const bool due200 = m_Last200msUpdate < kNeverTicked || t - m_Last200msUpdate > kTick200ms;
    // A stamp moves only if some component took the tick. With all of them disabled the tick stays
    // due and reaches the first one enabled again without a further wait.
    bool ran100 = false, ran200 = false;
    for (auto& slot : m_HudComponents) {
        HudComponent* component = slot.get();
        if (component == nullptr || !component->IsEnabled()) continue;
        component->LateUpdate(realDeltaTime);
        if (due100) {
            component->LateUpdate100ms();
            ran100 = true;
        }
        if (due200) {
            component->LateUpdate200ms();
            ran200 = true;
        }
    }
    if (ran100) m_Last100msUpdate = Advance(m_Last100msUpdate, t, kTick100ms);
    if (ran200) m_Last200msUpdate = Advance(m_Last200msUpdate, t, kTick200ms);
    UpdatePadControls();
}

// Takes the touch controls off the screen while the player uses other input: at once for a
// slid-out keypad, or when a gamepad is connected and the last touch is longer ago than
// kPadIdleTime. A new touch brings them back in the next refresh. Without a game or a player they
// stay on.
void GuiHUD::UpdatePadControls() {
    Game* game = Game::Instance();
    bool on = true;
    if (game != nullptr && game->KeypadSlided()) {
        on = false;
    } else if (ComponentPlayer* player = Player::Instance(); player != nullptr && game != nullptr) {
        const PlayerControlScheme* touch = player->Controls.TouchControls.get();
        const float lastTouch = touch != nullptr ? touch->LastTouchControlTime() : PlayerControlScheme::kNoTouchTime;
        // The cached gamepad query comes second, so it is asked only when the touch controls have
        // been idle long enough.
        if (lastTouch + kPadIdleTime < Time::TimeSinceLevelLoad() && game->IsGamepadConnectedCached()) on = false;
    }
    EnableLayer({kMoveControl, kActions, kPause}, L(Layer::Controls), on);
}

// The hub uses a separate layer for each reason to switch components: Controls for pad input,
// Contest for a running contest, IngameMenu for Show and Hide, and Tutorial for the controls
// tutorial. A new reason should not borrow one of these, or its end would also end the other.
void GuiHUD::EnableLayer(std::initializer_list<int> slots, int layer, bool on) {
    for (int slot : slots)
        if (HudComponent* component = GetHudComponent(slot)) component->Enable(static_cast<Layer>(layer), on);
}

// Switches one layer in all filled slots but the one named by except, which keeps its present
// setting.
void GuiHUD::EnableLayerAll(int layer, bool on, int except) {
    for (int slot = 0; slot < kHudComponentCount; ++slot)
        if (HudComponent* component = GetHudComponent(slot); component != nullptr && slot != except)
            component->Enable(static_cast<Layer>(layer), on);
}

// The contest's own slot is left out of the switch, because its component must keep running while
// the rest is off. StopContest passes the same exception, so the two calls mirror each other.
void GuiHUD::StartContest(const std::vector<SceneObject*>& objects, ContestResultCallback callback) {
    if (m_hudContest != nullptr) m_hudContest->StartContest(objects, std::move(callback));
    EnableLayerAll(L(Layer::Contest), false, kContest);
}

void GuiHUD::ShowIngameBuy(IngameBuy* station, IngameBuyCallback closeCallback) {
    if (m_hudIngameBuy != nullptr) m_hudIngameBuy->ShowIngameBuy(station, std::move(closeCallback));
}

void GuiHUD::HideIngameBuy(IngameBuy* station) {
    if (m_hudIngameBuy != nullptr) m_hudIngameBuy->HideIngameBuy(station);
}

// Offers the action to both the shop and the contest and leaves it to them whether it applies. The
// count rises even if neither component exists.
void GuiHUD::SimulateIngameAction() {
    ++m_SimulatedActions;
    if (m_hudIngameBuy != nullptr) m_hudIngameBuy->SimulateIngameBuyAccept();
    if (m_hudContest != nullptr) m_hudContest->SimulateIngameAction();
}

void GuiHUD::StopContest() {
    if (m_hudContest != nullptr) m_hudContest->StopContest();
    EnableLayerAll(L(Layer::Contest), true, kContest);
}

// Connects the hub to the mission and the GUI. The steps after the lookups depend on their order:
// all components are initialised before any is shown, and the original control positions are
// stored before the options may mirror or move them, or moved positions would be kept as the
// originals.
void GuiHUD::Init(Mission& mission) {
    m_Mission = &mission;
    m_IsHidden = true;
    // Set before the lookups, so it stays true even when the pivot or layout is not found. Code
    // that needs the layout has to test m_LayoutMain as well, as the query in AttachToOptions
    // does.
    m_Initialised = true;
    QVGuiManager* manager = QVGuiManager::Instance();
    GUIBase_Pivot* pivot = manager != nullptr ? manager->GetPivot(s_PivotMainName) : nullptr;
    if (pivot == nullptr) {
        PlatformLog::Error(std::string("'") + s_PivotMainName + "' not found!!! Assert should come now");
        return;
    }
    GUIBase_Layout* layout = pivot->GetLayout(s_LayoutMainName);
    if (layout == nullptr) {
        PlatformLog::Error(std::string("'") + s_LayoutMainName + "' not found!!! Assert should come now");
        return;
    }
    m_PivotMain = pivot;
    m_LayoutMain = layout;
    AddLayout(layout);
    manager->ShowPivot(pivot, true);
    for (auto& component : m_HudComponents)
        if (component) component->Init();
    for (auto& component : m_HudComponents)
        if (component && component->VisibleOnStart()) component->Show(true);
    for (auto& component : m_HudComponents)
        if (component) component->StoreControlsOrigPositions();
    // Catches up on a change of hand made before the hub was attached; later changes arrive
    // through the ControlsMirrored handler.
    if (GuiOptions::leftHandControlsNeedUpdate) GuiOptions::SwitchLeftHandAimingControls();
    UpdateControlsPosition();
    AttachToOptions();
}

void GuiHUD::AttachToOptions() {
    // From now on a change of hand in the options mirrors the controls at once and moves them here.
    DetachFromOptions();
    // The handlers keep a Ref and test it at each call, so they do nothing once the hub is gone.
    const Ref<GuiHUD> self(this);
    GuiOptions::SetHudReadyQuery([self] {
        const GuiHUD* hub = self.Get();
        return hub != nullptr && hub->m_Initialised && !hub->m_LayoutMain.IsNull();
    });
    m_MirroredToken = GuiOptions::ControlsMirrored().Add([self] {
        if (GuiHUD* hub = self.Get()) hub->UpdateControlsPosition();
    });
    m_AttachedToOptions = true;
}

void GuiHUD::DetachFromOptions() {
    // A hub that is not attached has no valid token and must not clear a query that another hub
    // has set.
    if (!m_AttachedToOptions) return;
    GuiOptions::ControlsMirrored().Remove(m_MirroredToken);
    GuiOptions::SetHudReadyQuery(nullptr);
    m_AttachedToOptions = false;
}

void GuiHUD::UpdateControlsPosition() {
    for (auto& component : m_HudComponents)
        if (component) component->UpdateControlsPosition();
}

// Does nothing during a cutscene, so the HUD stays hidden then; Reset clears that flag. The touch
// scheme and the player's use mode are brought up to date before the components are switched on.
void GuiHUD::Show() {
    if (!Enabled() || m_CutscenePlaying) return;
    if (ComponentPlayer* player = Player::Instance()) {
        if (auto* touch = dynamic_cast<PlayerControlsTouch*>(player->Controls.TouchControls.get()))
            touch->OnControlSchemeChange();
        player->UpdateUseModeHACK();
    }
    EnableLayerAll(L(Layer::IngameMenu), true);
    m_IsHidden = false;
}

// Refresh stops with m_IsHidden, so the components get no updates until Show, apart from events
// sent to them directly.
void GuiHUD::Hide() {
    if (!Enabled()) return;
    m_IsHidden = true;
    EnableLayerAll(L(Layer::IngameMenu), false);
}

// Components that belong on screen at the start are shown first and then all are reset, so each
// Reset runs after the visibility is back to its starting state.
void GuiHUD::Reset() {
    ++m_Resets;
    m_CutscenePlaying = false;
    for (auto& component : m_HudComponents)
        if (component && component->VisibleOnStart()) component->Show(true);
    for (auto& component : m_HudComponents)
        if (component) component->Reset();
}

// Every component sees the action; none can consume it and keep it from the others.
void GuiHUD::HandleAction(AgentAction* action) {
    ++m_PlayerActions;
    for (auto& component : m_HudComponents)
        if (component) component->HandleAction(action);
}

void GuiHUD::EnableControlsTutorial(bool on) {
    m_ControlsTutorial = on;
    EnableLayer({kActions, kPause, kRadar, kGadgets, kIndicators, kCrosshair}, L(Layer::Tutorial), on);
}

// Uses Show and not a layer, so this is independent of the layer switches. ShowWeaponControls
// covers the same three slots, and a slot added to one belongs in the other.
void GuiHUD::HideWeaponControls() {
    for (int slot : {kActions, kWeaponSelector, kCrosshair})
        if (HudComponent* component = GetHudComponent(slot)) component->Show(false);
}

void GuiHUD::ShowWeaponControls() {
    for (int slot : {kActions, kCrosshair, kWeaponSelector})
        if (HudComponent* component = GetHudComponent(slot)) component->Show(true);
}

// The two calls take opposite flags: suspending passes false to ShowAllRunning and true to the
// renderer.
void GuiHUD::SuspendSubtitles(bool suspend) {
    GuiSubtitles::ShowAllRunning(!suspend);
    GuiSubtitlesRenderer::Suspend(suspend);
}

// Opens the ingame menu and stops the game. The request is dropped without a mission, when the
// state is already IngameMenu, and during a fade in either direction. The counter goes up for
// dropped requests too, so it counts calls and not menus opened.
void GuiHUD::SwitchToIngameMenu() {
    ++m_IngameMenuOpenings;
    Mission* mission = m_Mission.Get();
    Game* game = Game::Instance();
    if (mission == nullptr || (game != nullptr && game->GameState() == E_GameState::IngameMenu)) return;
    if (const QVGuiManager* manager = QVGuiManager::Instance()) {
        const QVGuiManager::E_Fading fade = manager->FadeState();
        if (fade == QVGuiManager::E_Fading::IntoTransparent || fade == QVGuiManager::E_Fading::OutToBlack) return;
    }
    PlatformLog::Info("++++++++++++++++++++++++++ AD Pause !!!!");
    if (PavlixSdk* ads = PavlixSdk::Instance()) ads->ShowInterstitial();
    mission->ChangeGuiState(Mission::E_GuiState::E_GS_INGAME_MENU);
    SuspendSubtitles(true);
    if (game != nullptr) game->SetGameState(E_GameState::IngameMenu);
    engine::AudioListener::SetPause(true);
    if (TimeManager* time = TimeManager::Instance()) time->PauseTime();
}

// Works like SwitchToIngameMenu but without the fade test and the advertisement. It sets the same
// game state, IngameMenu, so while one of the two screens is open the other cannot open over it.
void GuiHUD::SwitchToFirstHelp() {
    Mission* mission = m_Mission.Get();
    Game* game = Game::Instance();
    if (mission == nullptr || (game != nullptr && game->GameState() == E_GameState::IngameMenu)) return;
    mission->ChangeGuiState(Mission::E_GuiState::E_GS_FIRST_HELP);
    SuspendSubtitles(true);
    if (game != nullptr) game->SetGameState(E_GameState::IngameMenu);
    engine::AudioListener::SetPause(true);
    if (TimeManager* time = TimeManager::Instance()) time->PauseTime();
}

// The way back from both the ingame menu and the first help: it undoes the GUI state, subtitles,
// game state, time and sound set there. It does not test the current state.
void GuiHUD::SwitchToGame() {
    Application::SetCursorLocked(true);
    GuiSubtitles::ShowAllRunning(true);
    if (Mission* mission = m_Mission.Get()) {
        mission->ChangeGuiState(Mission::E_GuiState::E_GS_HUD);
    } else if (GuiIngameMenu* menu = GuiIngameMenu::Instance()) {
        menu->Hide();
    }
    GuiSubtitlesRenderer::Suspend(false);
    if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Game);
    if (TimeManager* time = TimeManager::Instance()) time->UnpauseTime();
    engine::AudioListener::SetPause(false);
}

void GuiHUD::OnAgentHit(AgentHuman* /*agent*/, E_BodyPart bodyPart, bool bodyPartRemoved) {
    // Keeps just the latest kAgentHitsKept hits, oldest first. The space is reserved once, and a
    // full list drops its first entry before the new one goes in, so it does not grow or
    // reallocate.
    if (m_AgentHits.capacity() < kAgentHitsKept) m_AgentHits.reserve(kAgentHitsKept);
    if (m_AgentHits.size() == kAgentHitsKept) m_AgentHits.erase(m_AgentHits.begin());
    m_AgentHits.push_back({bodyPart, bodyPartRemoved});
    if (m_hudCrosshair != nullptr) m_hudCrosshair->TargetHit();
    if (m_hudCombatInfo != nullptr) m_hudCombatInfo->OnAgentHit(bodyPart, bodyPartRemoved);
}

// ----- The message lines and the combat info -----

void GuiHUD::ShowMessage(E_MessageType type, std::string text, bool permanent, float seconds) {
    // The view gets the text first, because the next line moves it into the record.
    if (m_hudMessages != nullptr) m_hudMessages->ShowMessage(type, text, permanent, seconds);
    m_Messages.push_back({type, std::move(text), permanent, seconds});
}

// Without a text database the message is still shown and recorded, with an empty text.
void GuiHUD::ShowMessage(E_MessageType type, int messageId, bool permanent, float seconds) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    ShowMessage(type, texts != nullptr ? texts->Item(messageId) : std::string(), permanent, seconds);
}

// Affects only the view; the entries in m_Messages stay.
void GuiHUD::HideAllMessages() {
    ++m_MessageHides;
    if (m_hudMessages != nullptr) m_hudMessages->HideAllMessages();
}

namespace {

// Decides who runs the revive dialog. With a view the calls below hand over to it completely, and
// without one the hub pauses the game and keeps the callback itself.
ReviveDialog* ReviveView() {
    Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->ReviveDialog.Get() : nullptr;
}

}  // namespace

void GuiHUD::ShowReviveDialog(bool show, std::function<void()> callback) {
    if (ReviveDialog* view = ReviveView()) {
        view->Show(show, std::move(callback));
        return;
    }
    if (show) {
        // A repeated request changes nothing, so the callback of the first one is kept.
        if (m_ReviveDialogShown) return;
        Hide();
        if (Game* game = Game::Instance()) game->SetGameState(E_GameState::IngameMenu);
        engine::AudioListener::SetPause(true);
        if (TimeManager* time = TimeManager::Instance()) time->PauseTime();
        m_ReviveDialogShown = true;
        m_ReviveCallback = std::move(callback);
        return;
    }
    Show();
    if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Game);
    if (TimeManager* time = TimeManager::Instance()) time->UnpauseTime();
    engine::AudioListener::SetPause(false);
    m_ReviveDialogShown = false;
    m_ReviveCallback = nullptr;
}

// Asks the view first, because m_ReviveDialogShown is not updated while a view handles the dialog.
bool GuiHUD::ReviveDialogShown() const {
    if (const ReviveDialog* view = ReviveView()) return view->hasBeenShown;
    return m_ReviveDialogShown;
}

void GuiHUD::ReviveDialogOk() {
    if (ReviveDialog* view = ReviveView()) {
        view->OnOk();
        return;
    }
    // Closing first sets the game running again before the agent is revived. It also drops the
    // stored callback uncalled, since that belongs to Cancel.
    ShowReviveDialog(false, nullptr);
    ComponentPlayer* player = Player::Instance();
    if (AgentHuman* agent = player != nullptr ? player->Owner() : nullptr) agent->ReviveAndKill();
}

void GuiHUD::ReviveDialogCancel() {
    if (ReviveDialog* view = ReviveView()) {
        view->OnCancel();
        return;
    }
    // Moved out first, because ShowReviveDialog(false) clears m_ReviveCallback. The call comes
    // last, when the dialog is fully closed, so the callback can open a new one without its state
    // being wiped afterwards.
    std::function<void()> callback = std::move(m_ReviveCallback);
    ShowReviveDialog(false, nullptr);
    if (callback) callback();
}

// The hub's list is replaced first and the selector is then filled from it, as weapons itself is
// empty after the move.
void GuiHUD::SetWeapons(std::vector<E_WeaponID> weapons) {
    m_Weapons = std::move(weapons);
    if (m_hudWeaponSelector != nullptr) m_hudWeaponSelector->SetWeapons(m_Weapons);
}

void GuiHUD::OnCurrentWeaponChanged(E_WeaponID weapon) {
    m_CurrentWeapon = weapon;
    if (m_hudWeaponSelector != nullptr) m_hudWeaponSelector->OnCurrentWeaponChanged(weapon);
}

// Asks the selector and not m_Weapons, so without a selector every index gives None.
E_WeaponID GuiHUD::WeaponID(int index) const {
    return m_hudWeaponSelector != nullptr ? m_hudWeaponSelector->WeaponID(index) : E_WeaponID::None;
}

void GuiHUD::SetGadgets(std::vector<E_ItemID> gadgets) {
    m_Gadgets = std::move(gadgets);
    if (m_hudGadgets != nullptr) m_hudGadgets->SetGadgets(m_Gadgets);
}

// The gadget view answers when there is one. Otherwise slot is an index into the hub's own list:
// with two gadgets, 0 and 1 give an item, while -1 and 2 give None.
E_ItemID GuiHUD::ItemID(int slot) const {
    if (m_hudGadgets != nullptr) return m_hudGadgets->GetGadgetID(slot);
    if (slot < 0 || static_cast<size_t>(slot) >= m_Gadgets.size()) return E_ItemID::None;
    return m_Gadgets[static_cast<size_t>(slot)];
}

void GuiHUD::JoystickDown(Vector2 point) {
    m_JoystickPressed = true;
    m_JoystickKnob = point;
    if (m_hudMoveControl != nullptr) m_hudMoveControl->JoystickDown(point);
}

// Moves the knob only; whether the joystick is pressed changes in JoystickDown and JoystickUp.
// After JoystickUp the last knob point is still stored, so it means something only while
// m_JoystickPressed is true.
void GuiHUD::JoystickUpdate(Vector2 point) {
    m_JoystickKnob = point;
    if (m_hudMoveControl != nullptr) m_hudMoveControl->JoystickUpdate(point);
}

void GuiHUD::JoystickUp() {
    m_JoystickPressed = false;
    if (m_hudMoveControl != nullptr) m_hudMoveControl->JoystickUp();
}

void GuiHUD::JoystickBaseShow(Vector2 point) {
    m_JoystickBaseShown = true;
    m_JoystickBase = point;
    if (m_hudMoveControl != nullptr) m_hudMoveControl->JoystickBaseShow(point);
}

// The last base point stays in m_JoystickBase; only the flag tells whether it is shown.
void GuiHUD::JoystickBaseHide() {
    m_JoystickBaseShown = false;
    if (m_hudMoveControl != nullptr) m_hudMoveControl->JoystickBaseHide();
}

// Adds each layout once, so Init and other callers may pass the same one again without finger
// checks visiting it twice.
void GuiHUD::AddLayout(GUIBase_Layout* layout) {
    if (layout == nullptr) return;
    for (const Ref<GUIBase_Layout>& known : m_Layouts)
        if (known.Get() == layout) return;
    m_Layouts.emplace_back(layout);
}

bool GuiHUD::FingerIdInUse(int fingerId) const {
    // A layout may be gone while its entry stays in the list, so each Ref is resolved and tested
    // before use.
    for (const Ref<GUIBase_Layout>& layout : m_Layouts)
        if (const GUIBase_Layout* live = layout.Get(); live != nullptr && live->FingerIdInUse(fingerId)) return true;
    return false;
}

// Does not stop at the first match: each layout that holds the finger has to let go of it.
void GuiHUD::ReleaseFinger(const Touch& touch) {
    for (const Ref<GUIBase_Layout>& layout : m_Layouts)
        if (GUIBase_Layout* live = layout.Get(); live != nullptr && live->FingerIdInUse(touch.fingerId))
            live->ReleaseFinger(touch);
}

// The state lives in one place: in the tutorial component if there is one, otherwise in
// m_Tutorials. TutorialShown chooses in the same order, and the two must stay in step.
void GuiHUD::ShowTutorial(int index, bool show) {
    if (index < 0 || index >= TutorialCount) return;
    if (m_hudTutorial != nullptr) {
        m_hudTutorial->ShowTutorial(index, show);
        return;
    }
    m_Tutorials[static_cast<size_t>(index)] = show;
}

void GuiHUD::HideTutorials() {
    if (m_hudTutorial != nullptr) m_hudTutorial->HideTutorials();
    m_Tutorials.fill(false);
}

bool GuiHUD::TutorialShown(int index) const {
    if (index < 0 || index >= TutorialCount) return false;
    if (m_hudTutorial != nullptr) return m_hudTutorial->Entry(index).m_Activated;
    return m_Tutorials[static_cast<size_t>(index)];
}

void GuiHUD::SetArenaScore(int score) {
    if (m_hudArena != nullptr) m_hudArena->SetScore(score);
}

void GuiHUD::ShowArenaScore(bool show) {
    if (m_hudArena != nullptr) m_hudArena->ShowArena(show);
}

// Radar objects are kept by the radar alone. Without one a registration is lost, and IsRadarObject
// and IsRadarObjectHighlighted answer false.
void GuiHUD::RegisterRadarObject(SceneObject* object, E_RadarObjectType type) {
    if (object != nullptr && m_hudRadar != nullptr) m_hudRadar->RegisterObject(object, type);
}

void GuiHUD::UnregisterRadarObject(SceneObject* object, E_RadarObjectType type) {
    if (m_hudRadar != nullptr) m_hudRadar->UnregisterObject(object, type);
}

void GuiHUD::HighlightRadarObject(SceneObject* object, bool highlight) {
    if (m_hudRadar != nullptr) m_hudRadar->HighlightObject(object, highlight);
}

bool GuiHUD::IsRadarObjectHighlighted(const SceneObject* object) const {
    return m_hudRadar != nullptr && m_hudRadar->IsHighlighted(object);
}

// The mission type, the counters and the carry icon change only while the hub is enabled;
// otherwise the call leaves both the record and the view as they were.
void GuiHUD::SetMissionType(E_MissionType type) {
    if (!Enabled()) return;
    m_MissionType = type;
    if (m_hudIndicators != nullptr) m_hudIndicators->SetMissionType(type);
}

void GuiHUD::SetCounter(int counter) {
    if (!Enabled()) return;
    m_Counter = counter;
    // Tells which of the two values is current, since the other one is not cleared. After
    // SetCounter(5) and SetCounterTime(90) m_Counter is still 5, but the flag is true and the time
    // counts.
    m_CounterIsTime = false;
    if (m_hudIndicators != nullptr) m_hudIndicators->SetCounter(counter);
}

void GuiHUD::SetCounterTime(float seconds) {
    if (!Enabled()) return;
    m_CounterTime = seconds;
    m_CounterIsTime = true;
    if (m_hudIndicators != nullptr) m_hudIndicators->SetCounterTime(seconds);
}

void GuiHUD::ShowCounter(bool show) {
    if (!Enabled()) return;
    m_CounterShown = show;
    if (m_hudIndicators != nullptr) m_hudIndicators->ShowCounter(show);
}

void GuiHUD::ShowCarryObjectIcon(bool show) {
    if (!Enabled()) return;
    m_CarryObjectIconShown = show;
    if (m_hudIndicators != nullptr) m_hudIndicators->ShowCarryObjectIcon(show);
}

void GuiHUD::ShowRepairIndicator(SceneObject* object, bool show) {
    if (m_hudIndicators != nullptr) m_hudIndicators->ShowRepairIndicator(object, show);
}

// A bar starts full, at 1. Registering the same object again is ignored, so its present value is
// not set back to full.
void GuiHUD::RegisterObjectHP(SceneObject* object) {
    if (object == nullptr || FindObjectHP(object) != nullptr) return;
    m_ObjectHPs.push_back({Ref<SceneObject>(object), 1.f, false});
    if (m_hudIndicators != nullptr) m_hudIndicators->RegisterObjectHP(object);
}

void GuiHUD::SetObjectHP(SceneObject* object, float hp, bool highlight) {
    for (ObjectHP& bar : m_ObjectHPs) {
        if (bar.object.IsNull() || bar.object.Get() != object) continue;
        // Only the record is clamped: a value of 1.3 is stored as 1, while the indicators below
        // receive 1.3. They are also called for an object that has no bar here.
        bar.hp = std::clamp(hp, 0.f, 1.f);
        bar.highlight = highlight;
    }
    if (m_hudIndicators != nullptr) m_hudIndicators->SetObjectHP(object, hp, highlight);
}

void GuiHUD::UnregisterObjectHP(SceneObject* object) {
    // Also sweeps out bars whose object no longer exists, as nobody could name those in a later
    // call.
    std::erase_if(m_ObjectHPs, [&](const ObjectHP& bar) { return bar.object.IsNull() || bar.object.Get() == object; });
    if (m_hudIndicators != nullptr) m_hudIndicators->UnregisterObjectHP(object);
}

// A null object finds nothing, because bars with a dead Ref are skipped. The result points into
// m_ObjectHPs and is valid only until the next object is registered or removed.
const GuiHUD::ObjectHP* GuiHUD::FindObjectHP(const SceneObject* object) const {
    for (const ObjectHP& bar : m_ObjectHPs)
        if (!bar.object.IsNull() && bar.object.Get() == object) return &bar;
    return nullptr;
}

bool GuiHUD::IsRadarObject(const SceneObject* object, E_RadarObjectType type) const {
    return m_hudRadar != nullptr && m_hudRadar->IsRegistered(object, type);
}

}  // namespace game
