#include "game/hud/GuiHUD.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/hud/GuiIngameMenu.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiHUD>("GuiHUD");

}  // namespace

GuiHUD* GuiHUD::Instance() {
    return s_Instance.Get();
}

void GuiHUD::ClearInstance() {
    s_Instance = nullptr;
}

void GuiHUD::Awake() {
    s_Instance = this;
    m_ContestButtons.SetPressDelegate([this](int k) { ContestButtonDelegate(k); });
}

void GuiHUD::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiHUD::LateUpdate() {
    m_Contest.LateUpdate(Time::DeltaTime());
    const bool wasReady = m_ContestButtons.Ready();
    m_ContestButtons.Update(m_Contest, !m_IsHidden);
    // The contest layout holds its own touches, which the player's controls leave alone.
    if (!wasReady && m_ContestButtons.Ready()) AddLayout(m_ContestButtons.Layout());
}

void GuiHUD::StartContest(const std::vector<SceneObject*>& objects, ContestResultCallback callback) {
    m_Contest.StartContest(objects, std::move(callback));
}

void GuiHUD::StopContest() {
    m_Contest.StopContest();
}

void GuiHUD::Init(Mission& mission) {
    m_Mission = &mission;
    m_Initialised = true;
}

void GuiHUD::Show() {
    if (!Enabled() || m_CutscenePlaying) return;
    m_IsHidden = false;
}

void GuiHUD::Hide() {
    if (!Enabled()) return;
    m_IsHidden = true;
}

void GuiHUD::SwitchToIngameMenu() {
    ++m_IngameMenuOpenings;
    if (Game* game = Game::Instance()) game->SetGameState(E_GameState::IngameMenu);
    engine::AudioListener::SetPause(true);
    if (TimeManager* time = TimeManager::Instance()) time->PauseTime();
    if (GuiIngameMenu* menu = GuiIngameMenu::Instance()) menu->Show();
}

void GuiHUD::SwitchToFirstHelp() {
    if (Game* game = Game::Instance()) game->SetGameState(E_GameState::IngameMenu);
    if (TimeManager* time = TimeManager::Instance()) time->PauseTime();
}

void GuiHUD::SwitchToGame() {
    if (GuiIngameMenu* menu = GuiIngameMenu::Instance()) menu->Hide();
    if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Game);
    if (TimeManager* time = TimeManager::Instance()) time->UnpauseTime();
    engine::AudioListener::SetPause(false);
}

void GuiHUD::OnAgentHit(AgentHuman* /*agent*/, E_BodyPart bodyPart, bool bodyPartRemoved) {
    m_AgentHits.push_back({bodyPart, bodyPartRemoved});
}

void GuiHUD::ShowReviveDialog(bool show, std::function<void()> callback) {
    if (show) {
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

void GuiHUD::ReviveDialogOk() {
    ShowReviveDialog(false, nullptr);
    ComponentPlayer* player = Player::Instance();
    if (AgentHuman* agent = player != nullptr ? player->Owner() : nullptr) agent->ReviveAndKill();
}

void GuiHUD::ReviveDialogCancel() {
    std::function<void()> callback = std::move(m_ReviveCallback);
    ShowReviveDialog(false, nullptr);
    if (callback) callback();
}

E_ItemID GuiHUD::ItemID(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_Gadgets.size()) return E_ItemID::None;
    return m_Gadgets[static_cast<size_t>(slot)];
}

void GuiHUD::JoystickDown(Vector2 point) {
    m_JoystickPressed = true;
    m_JoystickKnob = point;
}

void GuiHUD::JoystickUpdate(Vector2 point) {
    m_JoystickKnob = point;
}

void GuiHUD::JoystickUp() {
    m_JoystickPressed = false;
}

void GuiHUD::JoystickBaseShow(Vector2 point) {
    m_JoystickBaseShown = true;
    m_JoystickBase = point;
}

void GuiHUD::JoystickBaseHide() {
    m_JoystickBaseShown = false;
}

void GuiHUD::AddLayout(GUIBase_Layout* layout) {
    if (layout == nullptr) return;
    for (const Ref<GUIBase_Layout>& known : m_Layouts)
        if (known.Get() == layout) return;
    m_Layouts.emplace_back(layout);
}

bool GuiHUD::FingerIdInUse(int fingerId) const {
    for (const Ref<GUIBase_Layout>& layout : m_Layouts)
        if (const GUIBase_Layout* live = layout.Get(); live != nullptr && live->FingerIdInUse(fingerId)) return true;
    return false;
}

void GuiHUD::ReleaseFinger(const Touch& touch) {
    for (const Ref<GUIBase_Layout>& layout : m_Layouts)
        if (GUIBase_Layout* live = layout.Get(); live != nullptr && live->FingerIdInUse(touch.fingerId))
            live->ReleaseFinger(touch);
}

void GuiHUD::ShowTutorial(int index, bool show) {
    if (index < 0 || index >= TutorialCount) return;
    m_Tutorials[static_cast<size_t>(index)] = show;
}

void GuiHUD::HideTutorials() {
    m_Tutorials.fill(false);
}

bool GuiHUD::TutorialShown(int index) const {
    return index >= 0 && index < TutorialCount && m_Tutorials[static_cast<size_t>(index)];
}

void GuiHUD::RegisterRadarObject(SceneObject* object, E_RadarObjectType type) {
    if (object == nullptr || IsRadarObject(object, type)) return;
    m_Radar.push_back({Ref<SceneObject>(object), type});
}

void GuiHUD::UnregisterRadarObject(SceneObject* object, E_RadarObjectType type) {
    std::erase_if(m_Radar, [&](const RadarEntry& entry) {
        return entry.object.IsNull() || (entry.object.Get() == object && entry.type == type);
    });
}

void GuiHUD::HighlightRadarObject(SceneObject* object, bool highlight) {
    for (RadarEntry& entry : m_Radar)
        if (!entry.object.IsNull() && entry.object.Get() == object) entry.highlight = highlight;
}

bool GuiHUD::IsRadarObjectHighlighted(const SceneObject* object) const {
    return std::any_of(m_Radar.begin(), m_Radar.end(), [&](const RadarEntry& entry) {
        return !entry.object.IsNull() && entry.object.Get() == object && entry.highlight;
    });
}

void GuiHUD::SetMissionType(E_MissionType type) {
    if (Enabled()) m_MissionType = type;
}

void GuiHUD::SetCounter(int counter) {
    if (!Enabled()) return;
    m_Counter = counter;
    m_CounterIsTime = false;
}

void GuiHUD::SetCounterTime(float seconds) {
    if (!Enabled()) return;
    m_CounterTime = seconds;
    m_CounterIsTime = true;
}

void GuiHUD::ShowCounter(bool show) {
    if (Enabled()) m_CounterShown = show;
}

void GuiHUD::ShowCarryObjectIcon(bool show) {
    if (Enabled()) m_CarryObjectIconShown = show;
}

void GuiHUD::RegisterObjectHP(SceneObject* object) {
    if (object == nullptr || FindObjectHP(object) != nullptr) return;
    m_ObjectHPs.push_back({Ref<SceneObject>(object), 1.f, false});
}

void GuiHUD::SetObjectHP(SceneObject* object, float hp, bool highlight) {
    for (ObjectHP& bar : m_ObjectHPs) {
        if (bar.object.IsNull() || bar.object.Get() != object) continue;
        bar.hp = std::clamp(hp, 0.f, 1.f);
        bar.highlight = highlight;
    }
}

void GuiHUD::UnregisterObjectHP(SceneObject* object) {
    std::erase_if(m_ObjectHPs, [&](const ObjectHP& bar) { return bar.object.IsNull() || bar.object.Get() == object; });
}

const GuiHUD::ObjectHP* GuiHUD::FindObjectHP(const SceneObject* object) const {
    for (const ObjectHP& bar : m_ObjectHPs)
        if (!bar.object.IsNull() && bar.object.Get() == object) return &bar;
    return nullptr;
}

bool GuiHUD::IsRadarObject(const SceneObject* object, E_RadarObjectType type) const {
    return std::any_of(m_Radar.begin(), m_Radar.end(), [&](const RadarEntry& entry) {
        return !entry.object.IsNull() && entry.object.Get() == object && entry.type == type;
    });
}

}  // namespace game
