/*
 * Keeps the four weapon slots and the held weapon's panel in step with the player's weapons.
 * SetWeapons fills the slots, OnCurrentWeaponChanged moves the selection to the held weapon, and
 * LateUpdate re-reads the ammunition to refresh the text, the red tints and the blink. A touch
 * runs the other way: SelectWeapon asks the player, marks the slot and passes the weapon to the
 * player's controls. HandleAction locks the slot buttons when a weapon change starts, and
 * LateUpdate unlocks them once that action is gone or inactive. Init has to run first, since it
 * finds the widgets and records their positions.
 */
#include "game/hud/HudWeaponSelector.h"

#include <cstdio>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponSettings.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/foundation/GuiOptions.h"
#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/WeaponSelector.h"

namespace game {
namespace {

constexpr float kFuelUnits = 100.f;  // a fuel weapon shows its units in hundreds

const Color kRed{1.f, 0.f, 0.f, 1.f};

// Gives null when the widget or the named child is missing, so Init can store the result
// unchecked; later code tests each Ref before using it.
template <class T>
T* Below(GUIBase_Widget* widget, std::string_view name) {
    if (widget == nullptr) return nullptr;
    Transform* found = widget->GetTransform().Find(name);
    return found != nullptr ? found->Owner().GetComponent<T>() : nullptr;
}

GUIBase_Widget* WidgetOf(const Ref<GUIBase_Button>& button) {
    GUIBase_Button* live = button.Get();
    return live != nullptr ? live->Widget() : nullptr;
}

// UpdateAmmo runs from LateUpdate, so without the comparison an unchanged colour would mark the
// widget as modified over and over.
void SetWidgetColour(GUIBase_Widget* widget, const Color& colour) {
    if (widget == nullptr || widget->m_Color == colour) return;
    widget->m_Color = colour;
    widget->SetModify();
}

void SetLabelColour(const Ref<GUIBase_Label>& label, const Color& colour) {
    if (GUIBase_Label* live = label.Get()) SetWidgetColour(live->Widget(), colour);
}

// Walks from the player to its agent to the weapon component and gives null at the first missing
// link; callers must test the result.
ComponentWeapons* PlayerWeapons() {
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    return agent != nullptr ? agent->WeaponComponent() : nullptr;
}

// Moves in x and y only and keeps the widget's z. An unchanged position returns early and leaves
// the widget unmarked.
void MoveWidget(GUIBase_Widget* widget, Vector2 at) {
    if (widget == nullptr) return;
    const Vector3 now = widget->GetTransform().Position();
    if (now.x == at.x && now.y == at.y) return;
    widget->GetTransform().SetPosition({at.x, at.y, now.z});
    widget->SetModify();
}

}  // namespace

// The newest controller takes the shared pointer, even from one that still exists.
HudWeaponSelector::HudWeaponSelector() {
    s_Instance = this;
}

// Clears the pointer only if it still refers to this object: when a successor is constructed
// before this one is destroyed, the successor stays reachable through Instance.
HudWeaponSelector::~HudWeaponSelector() {
    if (s_Instance == this) s_Instance = nullptr;
}

// Looked up afresh on each call rather than cached, so it gives null while there is no hub or no
// view, and callers have to handle that.
WeaponSelector* HudWeaponSelector::View() const {
    const Hud* hud = Hud::Instance();
    return hud != nullptr ? hud->WeaponSelector.Get() : nullptr;
}

void HudWeaponSelector::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    m_WeaponLayout = layout;
    m_WeaponButton = HudWidgets::Button(layout, s_WeaponButtonName);
    if (GUIBase_Button* button = m_WeaponButton.Get()) {
        button->RegisterTouchDelegate([] {});  // the held weapon's panel takes no touch
        m_WeaponWidget.m_Weapon = Below<GUIBase_Widget>(button->Widget(), s_WeaponImage);
        m_WeaponWidget.m_WeaponAmmo = Below<GUIBase_Label>(button->Widget(), s_WeaponAmmo);
        m_WeaponWidget.m_WeaponName = Below<GUIBase_Label>(button->Widget(), s_WeaponText);
    }
    // A missing button skips the rest of the slot's set-up. Its position stays (0, 0) and its
    // pictures null, which later steps tolerate because WidgetOf gives null for it.
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<size_t>(i);
        m_SelectWeapon[slot] = HudWidgets::Button(layout, s_WeaponSelectionButtonName[slot]);
        GUIBase_Button* button = m_SelectWeapon[slot].Get();
        if (button == nullptr) continue;
        // The delegate copies i, so each button keeps its own slot number. It also holds a plain
        // this, so it must not run after the controller is destroyed.
        button->RegisterTouchDelegate([this, i] { SelectWeapon(i); });
        // This is the base to which UpdateControlsPosition adds the offset, so it must be read
        // before that method first moves the button.
        const Vector3 p = button->Widget()->GetTransform().Position();
        m_OrigSelectWeaponPos[slot] = Vector2(p.x, p.y);
        m_SelectionWidgets[slot].m_Weapon =
            Below<GUIBase_Widget>(button->Widget(), s_WeaponSelectionImageName);
        m_SelectionWidgets[slot].m_ActiveWeaponBck =
            Below<GUIBase_Widget>(button->Widget(), s_ActiveWeaponBck);
    }
    m_GuiSelectedWeaponIndex = 0;
}

// Acts only when the base class reports a change, so a repeated call with the same state does not
// hide and show the slots again.
bool HudWeaponSelector::Enable(EnableLayer layer, bool enable) {
    const bool changed = HudComponent::Enable(layer, enable);
    if (!changed) return changed;
    if (IsEnabled()) {
        HideSlots();
        ShowSlots();
    } else {
        // The lock and the awaited action are dropped together; a lock left behind would keep the
        // buttons disabled until a LateUpdate found the action finished.
        LockButtons(false);
        m_WaitForEndOfWeaponChange.Reset();
    }
    return changed;
}

// A weapon change locks the slots, and its action is kept so that LateUpdate can see it end. Death
// drops both at once without waiting for the change. Other action types are ignored.
void HudWeaponSelector::HandleAction(AgentAction* action) {
    if (action == nullptr) return;
    if (action->Type == E_AgentActionType::WeaponChange) {
        LockButtons(true);
        m_WaitForEndOfWeaponChange = action;
    } else if (action->Type == E_AgentActionType::Death) {
        LockButtons(false);
        m_WaitForEndOfWeaponChange.Reset();
    }
}

// m_Locked is recorded even when no button was found, because LateUpdate uses it to decide whether
// to look for the end of the change.
void HudWeaponSelector::LockButtons(bool lock) {
    m_Locked = lock;
    for (const Ref<GUIBase_Button>& button : m_SelectWeapon)
        if (GUIBase_Button* live = button.Get()) live->SetDisabled(lock);
}

void HudWeaponSelector::SetWeapons(const std::vector<E_WeaponID>& weapons) {
    for (size_t i = 0; i < weapons.size(); ++i) {
        // With five weapons, indices 0 to 3 are stored, then index 4 logs the error and stops. The
        // test must come before the write, as m_WeaponInventory has only kSlots elements.
        if (i >= kSlots) {
            Log::Error(E_LogGroup::Quill, "Attempt to add more weapons than current hud supoports! Weapons:" +
                                              std::to_string(weapons.size()) +
                                              ",  Hud: " + std::to_string(kSlots));
            break;
        }
        m_WeaponInventory[i] = weapons[i];
        SetPanelWeapon(weapons[i]);
        const WeaponSettings* settings = WeaponSettingsManager::Instance().Get(weapons[i]);
        // A weapon without settings still occupies its slot, but the slot's pictures stay as they
        // were.
        if (WeaponSelector* view = View(); view != nullptr && settings != nullptr)
            view->SetWeaponInSlotImage(static_cast<int>(i), settings->ImageName);
        ShowHudIcon(m_SelectionWidgets[i].m_Weapon.Get(), settings);
    }
}

// Sets the picture and the name only; the ammunition text comes from UpdateAmmo. Without settings
// the panel keeps what it showed before.
void HudWeaponSelector::SetPanelWeapon(E_WeaponID weapon) {
    const WeaponSettings* settings = WeaponSettingsManager::Instance().Get(weapon);
    if (WeaponSelector* view = View(); view != nullptr && settings != nullptr)
        view->SetWeaponInfo(settings->ImageName, settings->Name);
    ShowHudIcon(m_WeaponWidget.m_Weapon.Get(), settings);
}

const GUIBase_Widget* HudWeaponSelector::SlotPicture(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    return m_SelectionWidgets[static_cast<size_t>(index)].m_Weapon.Get();
}

const GUIBase_Widget* HudWeaponSelector::PanelPicture() const {
    return m_WeaponWidget.m_Weapon.Get();
}

void HudWeaponSelector::ShowHudIcon(GUIBase_Widget* picture, const WeaponSettings* settings) {
    const GUIBase_Widget* icon = settings != nullptr ? settings->HudWidget() : nullptr;
    if (picture == nullptr || icon == nullptr) return;
    // Only on a change: a copy registers new quads with the icon page's renderer.
    if (picture->GetTexture() == icon->GetTexture() && picture->m_InTexPos == icon->m_InTexPos &&
        picture->m_InTexSize == icon->m_InTexSize)
        return;
    picture->CopyMaterialSettings(icon);
}

// Hides the own-GUI buttons and the view's parts alike. ShowSlots turns only the view's parts on
// again, so the own-GUI buttons stay hidden.
void HudWeaponSelector::HideSlots() {
    if (GUIBase_Widget* widget = WidgetOf(m_WeaponButton)) HudWidgets::Show(widget, false, true);
    WeaponSelector* view = View();
    if (view != nullptr) view->ShowWeaponInfo(false);
    for (int i = 0; i < kSlots; ++i) {
        if (GUIBase_Widget* widget = WidgetOf(m_SelectWeapon[static_cast<size_t>(i)]))
            HudWidgets::Show(widget, false, true);
        if (view != nullptr) view->ShowWeapon(i, false, false);
    }
}

void HudWeaponSelector::ShowSlots() {
    WeaponSelector* view = View();
    if (view == nullptr) return;
    view->ShowWeaponInfo(true);
    // Refreshes the panel's ammunition now, so that it does not carry the previous weapon's count
    // until the next LateUpdate.
    if (m_GuiSelectedWeaponIndex >= 0 && m_GuiSelectedWeaponIndex < kSlots)
        UpdateAmmo(m_WeaponInventory[static_cast<size_t>(m_GuiSelectedWeaponIndex)], m_WeaponWidget, -1);
    for (int i = 0; i < kSlots; ++i) {
        if (m_WeaponInventory[static_cast<size_t>(i)] != E_WeaponID::None)
            view->ShowWeapon(i, true, i == m_GuiSelectedWeaponIndex);
        else
            view->ShowWeapon(i, false, false);
    }
}

// The selection has to be updated before ShowSlots, which reads m_GuiSelectedWeaponIndex both for
// the marked slot and for the panel's ammunition.
void HudWeaponSelector::OnCurrentWeaponChanged(E_WeaponID weapon) {
    HideSlots();
    // A weapon in no slot (the player's component reports only weapons of its list, so this is a
    // weapon the HUD was not told of) keeps the slot selected before.
    if (const int index = WeaponIndex(weapon); index >= 0) m_GuiSelectedWeaponIndex = index;
    SetPanelWeapon(weapon);
    ShowSlots();
}

void HudWeaponSelector::SelectWeapon(int index) {
    ComponentPlayer* player = Player::Instance();
    if (player == nullptr || !player->CanChangeWeapon()) return;
    if (index >= 0 && index < kSlots && index != m_GuiSelectedWeaponIndex &&
        m_WeaponInventory[static_cast<size_t>(index)] != E_WeaponID::None) {
        // The selection moves at once, ahead of the change itself, so a second touch on the same
        // slot fails the index test above and sends no second request.
        m_GuiSelectedWeaponIndex = index;
        const E_WeaponID weapon = m_WeaponInventory[static_cast<size_t>(index)];
        SetPanelWeapon(weapon);
        player->Controls.ChangeWeaponDelegate(weapon);
    }
    ShowSlots();
}

E_WeaponID HudWeaponSelector::WeaponID(int index) const {
    if (index < 0 || index >= kSlots) return E_WeaponID::None;
    return m_WeaponInventory[static_cast<size_t>(index)];
}

// Searches upward, so a weapon present twice gives the lower slot. Empty slots match too: asking
// for None gives the first empty slot, or -1 when all four are filled.
int HudWeaponSelector::WeaponIndex(E_WeaponID weapon) const {
    for (int i = 0; i < kSlots; ++i)
        if (m_WeaponInventory[static_cast<size_t>(i)] == weapon) return i;
    return -1;
}

bool HudWeaponSelector::FingerIdInUse(int fingerId) const {
    const GUIBase_Layout* layout = m_WeaponLayout.Get();
    return layout != nullptr && layout->FingerIdInUse(fingerId);
}

namespace {

// Writes the panel's ammunition text into `out` (NUL-terminated), without allocating.
void FormatAmmo(E_WeaponID weapon, int weaponAmmo, int clipAmmo, char* out, size_t size) {
    const int total = weaponAmmo + clipAmmo;
    if (weapon == E_WeaponID::Chainsaw || weapon == E_WeaponID::Propeller)
        std::snprintf(out, size, "%.2f", static_cast<double>(static_cast<float>(total) / kFuelUnits));
    else
        std::snprintf(out, size, "%d", total);
}

}  // namespace

// For example, a chainsaw with 120 spare and 30 in the magazine gives 150 / 100, shown as "1.50",
// while a weapon that does not run on fuel shows "150" for the same counts. The buffer holds any
// int total in either form, and snprintf would cut a longer text rather than overrun.
std::string HudWeaponSelector::AmmoText(E_WeaponID weapon, int weaponAmmo, int clipAmmo) {
    char buffer[24];
    FormatAmmo(weapon, weaponAmmo, clipAmmo, buffer, sizeof buffer);
    return buffer;
}

// A negative slot means the held weapon's panel, 0 to 3 a selector slot. When the player has no
// current weapon, the slot is empty or the weapon is not carried, nothing is touched and the last
// text and tint remain.
void HudWeaponSelector::UpdateAmmo(E_WeaponID weapon, WeaponWidgets& widgets, int slot) {
    const ComponentWeapons* weapons = PlayerWeapons();
    if (weapons == nullptr || weapons->GetCurrentWeapon() == nullptr || weapon == E_WeaponID::None) return;
    const WeaponBase* held = weapons->GetWeapon(weapon);
    if (held == nullptr) return;
    if (slot < 0) {
        // The held weapon's panel: the view shows the text even without own-GUI widgets.
        FormatAmmo(weapon, held->WeaponAmmo(), held->ClipAmmo(), m_AmmoBuffer, sizeof m_AmmoBuffer);
        // The text refers to m_AmmoBuffer, which the next panel update overwrites. A std::string
        // is built for the label only when its text differs.
        const std::string_view text(m_AmmoBuffer);
        if (GUIBase_Label* label = widgets.m_WeaponAmmo.Get(); label != nullptr && label->GetText() != text)
            label->SetNewText(std::string(text));
        if (WeaponSelector* view = View()) view->SetBulletCount(text);
        if (held->IsCriticalAmmo()) {
            // The timer restarts only on the step into critical ammunition. Restarting it on each
            // update would hold it near 0, and the panel would stay red instead of blinking.
            if (!widgets.m_WeaponBlink) {
                widgets.m_WeaponBlink = true;
                m_BlinkTimer = 0.f;
                SetBlinkColour(kRed);
            }
        } else {
            SetLabelColour(widgets.m_WeaponAmmo, Color::White());
            if (widgets.m_WeaponBlink) StopBlink();
        }
        return;
    }
    // A slot: red without any ammunition, white otherwise.
    const bool red = !held->HasAnyAmmo();
    m_SlotRed[static_cast<size_t>(slot)] = red;
    SetWidgetColour(widgets.m_Weapon.Get(), red ? kRed : Color::White());
    if (WeaponSelector* view = View())
        if (engine::Image* image = view->SlotImage(slot)) {
            const Color colour = red ? kRed : Color::White();
            if (image->GetColor() != colour) image->SetColor(colour);
        }
}

// Tints the own-GUI panel and the engine-UI view together so the two stay alike; either may be
// missing.
void HudWeaponSelector::SetBlinkColour(const Color& colour) {
    SetWidgetColour(m_WeaponWidget.m_Weapon.Get(), colour);
    SetLabelColour(m_WeaponWidget.m_WeaponAmmo, colour);
    if (WeaponSelector* view = View()) {
        if (engine::Image* image = view->WeaponImage.Get(); image != nullptr && image->GetColor() != colour)
            image->SetColor(colour);
        if (engine::Text* text = view->BulletCount.Get(); text != nullptr && text->GetColor() != colour)
            text->SetColor(colour);
    }
}

// White has to be set here: once the flag is cleared, LateUpdate no longer sets the blink colour,
// and a blink that ended in its red half would leave the picture red.
void HudWeaponSelector::StopBlink() {
    m_WeaponWidget.m_WeaponBlink = false;
    m_BlinkTimer = 0.f;
    SetBlinkColour(Color::White());
}

// The ammunition is read before the blink step because it decides whether a blink starts or stops
// in this same update.
void HudWeaponSelector::LateUpdate(float deltaTime) {
    for (int i = 0; i < kSlots; ++i)
        UpdateAmmo(m_WeaponInventory[static_cast<size_t>(i)], m_SelectionWidgets[static_cast<size_t>(i)], i);
    if (m_GuiSelectedWeaponIndex >= 0 && m_GuiSelectedWeaponIndex < kSlots)
        UpdateAmmo(m_WeaponInventory[static_cast<size_t>(m_GuiSelectedWeaponIndex)], m_WeaponWidget, -1);
    // With a half period of 0.25, a timer of 0.4 shows white, and 0.6 wraps to 0.1 and shows red.
    // The loop also copes with a long frame: 1.3 drops to 0.8, then 0.3, and shows white.
    if (m_WeaponWidget.m_WeaponBlink) {
        // Red for a quarter second, white for a quarter second, on the real frame time.
        m_BlinkTimer += deltaTime;
        while (m_BlinkTimer >= 2.f * kBlinkHalfPeriod) m_BlinkTimer -= 2.f * kBlinkHalfPeriod;
        SetBlinkColour(m_BlinkTimer < kBlinkHalfPeriod ? kRed : Color::White());
    }
    if (m_Locked) {
        const AgentAction* change = m_WaitForEndOfWeaponChange.Get();
        // An action that no longer exists counts as finished, so its release cannot leave the
        // slots locked.
        if (change == nullptr || !change->IsActive()) {
            LockButtons(false);
            m_WaitForEndOfWeaponChange.Reset();
        }
    }
}

void HudWeaponSelector::ShowWidgets(bool on) {
    HideSlots();
    if (on) ShowSlots();
}

// Slot 0 is the fallback selection. If the player already holds a weapon, the last step selects
// that weapon's slot and redraws; otherwise the view is left as it is.
void HudWeaponSelector::Reset() {
    m_GuiSelectedWeaponIndex = 0;
    LockButtons(false);
    m_WaitForEndOfWeaponChange.Reset();
    const ComponentWeapons* weapons = PlayerWeapons();
    if (weapons != nullptr && weapons->GetCurrentWeapon() != nullptr)
        OnCurrentWeaponChanged(weapons->CurrentWeapon);
}

void HudWeaponSelector::StoreControlsOrigPositions() {
    if (const GUIBase_Widget* widget = WidgetOf(m_WeaponButton)) {
        const Vector3 p = widget->GetTransform().Position();
        GuiOptions::WeaponButton.OrigPos = Vector2(p.x, p.y);
    }
}

// The slots follow the panel by its offset, counted from their recorded positions: a slot at (100,
// 50) with offset (10, -5) goes to (110, 45). Repeated calls therefore do not add up.
void HudWeaponSelector::UpdateControlsPosition() {
    MoveWidget(WidgetOf(m_WeaponButton), GuiOptions::WeaponButton.Positon());
    for (int i = 0; i < kSlots; ++i)
        MoveWidget(WidgetOf(m_SelectWeapon[static_cast<size_t>(i)]),
                   m_OrigSelectWeaponPos[static_cast<size_t>(i)] + GuiOptions::WeaponButton.Offset);
}

}  // namespace game
