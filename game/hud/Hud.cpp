/*
 * Passes presses of the engine-UI buttons to the player's control states and forwards calls to the
 * HUD's views. Awake hooks up the buttons and then publishes the instance; OnDestroy undoes both.
 * Between presses no raw pointer is kept: the click listeners look up the Hud again, and the
 * handlers look up the player again. A view or button that is not set is skipped.
 */
#include "game/hud/Hud.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/CombatInfo.h"
#include "game/hud/ContestButton.h"
#include "game/hud/Crosshair.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Indicators.h"
#include "game/hud/Message.h"
#include "game/hud/Radar.h"
#include "game/hud/ReviveDialog.h"
#include "game/hud/WeaponSelector.h"

namespace game {
namespace {

// Scene data refers to the fields by these strings, so changing one cuts off the scenes that use
// it.
const auto s_type = ComponentType<Hud>("Hud")
                        .Field("Dpad", &Hud::Dpad)
                        .Field("FireButton", &Hud::FireButton)
                        .Field("AimButton", &Hud::AimButton)
                        .Field("ReloadButton", &Hud::ReloadButton)
                        .Field("PauseButton", &Hud::PauseButton)
                        .Field("MissionResult", &Hud::MissionResult)
                        .Field("Crosshair", &Hud::Crosshair)
                        .Field("Radar", &Hud::Radar)
                        .Field("Indicators", &Hud::Indicators)
                        .Field("ReviveDialog", &Hud::ReviveDialog)
                        .Field("Computer", &Hud::Computer)
                        .Field("Tutorials", &Hud::Tutorials)
                        .Field("WeaponSelector", &Hud::WeaponSelector)
                        .Field("ContestButtons", &Hud::ContestButtons)
                        .Field("Message", &Hud::Message)
                        .Field("CombatInfo", &Hud::CombatInfo)
                        .Method("AttackButtonBeginDelegate", &Hud::AttackButtonBeginDelegate)
                        .Method("AttackButtonEndDelegate", &Hud::AttackButtonEndDelegate)
                        .Method("OnReloadButton", &Hud::OnReloadButton)
                        .Method("OnAimButton", &Hud::OnAimButton)
                        .Method("UseButtonDelegate", &Hud::UseButtonDelegate)
                        .Method("OnPause", &Hud::OnPause);
const auto s_fireType = ComponentType<HudFireButtonHandler>("HudFireButtonHandler");

// Null while no player exists. The result points into the player object itself, so fetch it for
// each press and do not store it.
PlayerControlStates* Controls() {
    ComponentPlayer* player = Player::Instance();
    return player != nullptr ? &player->Controls : nullptr;
}

}  // namespace

Hud* Hud::Instance() {
    return s_Instance.Get();
}

void Hud::Awake() {
    // Fire is not in this table: it needs the press and the release as two events, which a single
    // click cannot give.
    const struct {
        Ref<engine::Button>* button;
        void (Hud::*handler)();
    } clicks[] = {{&ReloadButton, &Hud::OnReloadButton},
                  {&AimButton, &Hud::OnAimButton},
                  {&PauseButton, &Hud::OnPause}};
    for (const auto& click : clicks) {
        engine::Button* button = click.button->Get();
        if (button == nullptr) continue;
        // Copied out because the listener outlives both the loop and this local table.
        const auto handler = click.handler;
        // The button is stored beside its token, so OnDestroy removes the listener from the button
        // it was added to, even if the public field has been changed since.
        m_Bindings.emplace_back(*click.button, button->onClick.AddListener([handler] {
            if (Hud* hud = Hud::Instance()) (hud->*handler)();
        }));
    }
    // An object that already carries the handler from the scene does not get a second one.
    if (engine::Button* fire = FireButton.Get();
        fire != nullptr && fire->GetComponent<HudFireButtonHandler>() == nullptr)
        fire->Owner().AddComponent<HudFireButtonHandler>();
    s_Instance = this;
}

void Hud::OnDestroy() {
    for (auto& [button, token] : m_Bindings)
        if (engine::Button* live = button.Get()) live->onClick.RemoveListener(token);
    m_Bindings.clear();
    // Another Hud may have taken the slot in its own Awake; the test keeps this one's end from
    // clearing it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void Hud::AttackButtonBeginDelegate() {
    if (PlayerControlStates* controls = Controls()) controls->FireDownDelegate();
}

void Hud::AttackButtonEndDelegate() {
    if (PlayerControlStates* controls = Controls()) controls->FireUpDelegate();
}

void Hud::OnReloadButton() {
    if (PlayerControlStates* controls = Controls()) controls->ReloadDelegate();
}

void Hud::OnAimButton() {
    if (PlayerControlStates* controls = Controls()) controls->IronSightDelegate();
}

void Hud::UseButtonDelegate() {
    if (PlayerControlStates* controls = Controls()) controls->UseDelegate();
}

void Hud::OnPause() {
    // The controls are not used here, only tested: without a player there is no pause menu.
    if (Controls() == nullptr) return;
    if (GuiHUD* hub = GuiHUD::Instance()) hub->SwitchToIngameMenu();
}

void Hud::SetMissionResultText(int id) {
    engine::Text* text = MissionResult.Get();
    const TextDatabase* texts = TextDatabase::GetInstance();
    // Without a text table the line keeps what it showed before.
    if (text != nullptr && texts != nullptr) text->SetText(texts->Item(id));
}

void Hud::SetMissionResultText(const std::string& line) {
    if (engine::Text* text = MissionResult.Get()) text->SetText(line);
}

void Hud::ShowReviveDialog(bool show, std::function<void()> callback) {
    // With no dialog set, the callback is dropped without being run. The field hides the type of
    // the same name inside this class, hence the game:: prefix.
    if (game::ReviveDialog* dialog = ReviveDialog.Get()) dialog->Show(show, std::move(callback));
}

bool Hud::ReviveDialogShown() const {
    const game::ReviveDialog* dialog = ReviveDialog.Get();
    return dialog != nullptr && dialog->hasBeenShown;
}

void HudFireButtonHandler::OnPointerDown(engine::PointerEventData& /*data*/) {
    if (Hud* hud = Hud::Instance()) hud->AttackButtonBeginDelegate();
}

void HudFireButtonHandler::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (Hud* hud = Hud::Instance()) hud->AttackButtonEndDelegate();
}

Vector3 Hud::ConvertToScreenPos(Vector3 pos) const {
    // With the parent at y = 360, a point at y = 100 lands at 2 * 360 - 100 = 620. Without a
    // parent p is 0 and y just changes sign.
    const Transform* parent = GetTransform().Parent();
    const float p = parent ? parent->Position().y : 0.f;
    return {pos.x, 2.f * p - pos.y, pos.z};
}

}  // namespace game
