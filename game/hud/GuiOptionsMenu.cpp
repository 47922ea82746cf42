/*
 * Binds the widgets of the options pivot to the static values in GuiOptions. Start loads the
 * store, and LateInitialize then resolves the widgets, registers the handlers and pushes the
 * stored values into the controls; until it has run, the widget references are null and get
 * skipped. The handlers write into GuiOptions as the player moves a control, some applying the
 * change at once, while saving is left to the back handler. Back also raises a flag that
 * LateUpdate turns into the hide callback, whereas the layout editor and the game-pad screen
 * return to ShowCurrentPage through delegates of their own.
 */
#include "game/hud/GuiOptionsMenu.h"

#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/characters/custom_inputs.h"
#include "game/core/Game.h"
#include "game/core/MusicManager.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/GraphicsDetailsUtl.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiCustomizeControls.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiOptionsMenu>("GuiOptionsMenu")
                        .Field("IsIngameMenu", &GuiOptionsMenu::IsIngameMenu)
                        .Field("CustomiseEnabled", &GuiOptionsMenu::CustomiseEnabled)
                        .Method("LateInitialize", &GuiOptionsMenu::LateInitialize)
                        .Method("Show", &GuiOptionsMenu::Show);

// Index of the graphics entry that OnGraphicChanged accepts on Tegra 3 devices only; elsewhere it
// is swapped for another grade.
constexpr int kUltraHigh = 3;

void ApplyMusic() {
    if (MusicManager* music = MusicManager::Instance()) music->ApplyOptionsChange();
}

// Does nothing without a player. The cast also gives null when the player has no touch controls or
// controls of another type, so callers need not check the platform first.
void RebuildTouchSticks() {
    if (ComponentPlayer* player = Player::Instance())
        if (auto* touch = dynamic_cast<PlayerControlsTouch*>(player->Controls.TouchControls.get()))
            touch->OnControlSchemeChange();
}

// A reference that was never filled, or whose target is gone, gives null here, and ShowWidget
// ignores a null widget, so the two can be chained without checks.
template <class T>
GUIBase_Widget* WidgetOf(const Ref<T>& ref) {
    T* live = ref.Get();
    return live != nullptr ? live->Widget() : nullptr;
}

void ShowWidget(GUIBase_Widget* widget, bool show) {
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && widget != nullptr)
        manager->ShowWidget(widget, show, true);
}

}  // namespace

GuiOptionsMenu* GuiOptionsMenu::Instance() {
    return s_Instance.Get();
}

void GuiOptionsMenu::ClearInstance() {
    s_Instance = nullptr;
}

void GuiOptionsMenu::Awake() {
    s_Instance = this;
    m_IsInitialized = false;
    // Overwrites whatever the field held before, so code that wants the editor button hidden has
    // to clear it after Awake.
    CustomiseEnabled = true;
}

void GuiOptionsMenu::OnDestroy() {
    // If another menu has woken since, it is the instance now, and destroying this older one must
    // not unregister it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiOptionsMenu::Start() {
    // Has to run before LateInitialize, which copies these values into the widgets and applies the
    // graphics grade from them.
    GuiOptions::Load();
    if (GuiCustomizeControls* editor = GuiCustomizeControls::Instance()) {
        // The editor keeps the delegate and may outlive this menu, so the lambda holds a Ref and
        // looks it up on each call instead of capturing a raw this.
        const Ref<GuiOptionsMenu> self(this);
        editor->m_OnHideDelegate = [self] {
            if (GuiOptionsMenu* live = self.Get()) live->OnCustomizeHide();
        };
    }
}

void GuiOptionsMenu::LateInitialize() {
    QVGuiManager* manager = QVGuiManager::Instance();
    // A missing manager or pivot leaves all three layouts null, and the blocks below then skip
    // their registrations one by one instead of failing.
    GUIBase_Pivot* pivot = manager != nullptr ? manager->GetPivot(s_PivotOptName) : nullptr;
    m_PivotOpt = pivot;
    GUIBase_Layout* buttons =
        pivot != nullptr ? GuiBaseUtils::GetLayout(s_LayoutOptButtonsName, pivot) : nullptr;
    GUIBase_Layout* controls =
        pivot != nullptr ? GuiBaseUtils::GetLayout(s_LayoutOptControlsName, pivot) : nullptr;
    GUIBase_Layout* sounds =
        pivot != nullptr ? GuiBaseUtils::GetLayout(s_LayoutOptSoundsName, pivot) : nullptr;
    m_LayoutOptButtons = buttons;
    m_LayoutOptControls = controls;
    m_LayoutOptSounds = sounds;

    const Ref<GuiOptionsMenu> self(this);
    // Turns a member function into a callback that looks the menu up again on each press, so a
    // button that outlives the menu does nothing.
    const auto on = [self](void (GuiOptionsMenu::*handler)()) {
        return [self, handler] {
            if (GuiOptionsMenu* live = self.Get()) (live->*handler)();
        };
    };
    if (buttons != nullptr) {
        GuiBaseUtils::RegisterReleaseInside(buttons, s_ButtonBackName,
                                            on(&GuiOptionsMenu::OnTouchOptionsButtonBack));
        GuiBaseUtils::RegisterReleaseInside(buttons, s_ButtonOptPrevButtonName,
                                            on(&GuiOptionsMenu::OnTouchButtonOptPrev));
        GuiBaseUtils::RegisterReleaseInside(buttons, s_ButtonOptNextButtonName,
                                            on(&GuiOptionsMenu::OnTouchButtonOptNext));
        GuiBaseUtils::RegisterReleaseInside(buttons, s_ButtonOptResetButtonName,
                                            on(&GuiOptionsMenu::OnTouchButtonOptReset));
    }
    if (sounds != nullptr)
        m_SliderMusic = GuiBaseUtils::RegisterSliderDelegate(sounds, s_SliderMusicName, [self](float v) {
            if (GuiOptionsMenu* live = self.Get()) live->OnMusicSliderChange(v);
        });
    if (controls != nullptr) {
        m_SliderSensitivity =
            GuiBaseUtils::RegisterSliderDelegate(controls, s_SliderSensitivityName, [self](float v) {
                if (GuiOptionsMenu* live = self.Get()) live->OnSensitivitySliderChange(v);
            });
        m_SwitchYAxis = GuiBaseUtils::RegisterSwitchDelegate(controls, s_SwitchInvertYName, [self](bool v) {
            if (GuiOptionsMenu* live = self.Get()) live->OnInvertYChange(v);
        });
        m_SwitchLefthanded =
            GuiBaseUtils::RegisterSwitchDelegate(controls, s_SwitchLefthandedName, [self](bool v) {
                if (GuiOptionsMenu* live = self.Get()) live->OnLefthandedChange(v);
            });
        m_ControlSchemeEnum = GuiBaseUtils::PrepareEnum(controls, s_ControlsSchemeName, [self](int v) {
            if (GuiOptionsMenu* live = self.Get()) live->OnControlSchemeChanged(v);
        });
        if (GUIBase_Enum* scheme = m_ControlSchemeEnum.Get())
            scheme->SetValue(static_cast<int>(GuiOptions::m_ControlScheme));
    }
    m_Graphic_Pivot = manager != nullptr ? manager->GetPivot(s_GraphicPivotName) : nullptr;
    if (sounds != nullptr) {
        m_GraphicEnum = GuiBaseUtils::PrepareEnum(sounds, s_GraphicEnumName, [self](int v) {
            if (GuiOptionsMenu* live = self.Get()) live->OnGraphicChanged(v);
        });
        if (GUIBase_Enum* graphics = m_GraphicEnum.Get()) graphics->SetValue(GuiOptions::graphicDetail);
        GuiBaseUtils::RegisterReleaseInside(sounds, s_DetectGraphicName,
                                            on(&GuiOptionsMenu::OnDetectGraphicButton));
        m_MusicOn_Switch = GuiBaseUtils::RegisterSwitchDelegate(sounds, s_MusicOnSwitchName, [self](bool v) {
            if (GuiOptionsMenu* live = self.Get()) live->OnMusicOnChange(v);
        });
    }
    if (controls != nullptr) {
        m_CustomiseButton = GuiBaseUtils::RegisterReleaseInside(controls, s_CustomiseButtonName,
                                                                on(&GuiOptionsMenu::CustomiseButtonDelegate));
        m_GpadButton = GuiBaseUtils::RegisterReleaseInside(controls, s_GamepadButtonName,
                                                           on(&GuiOptionsMenu::GamepadButtonDelegate));
    }
    // The help page is looked up for the menu outside missions only. In a mission m_HelpLayout
    // stays null, and the help button is fetched just to be hidden.
    if (!IsIngameMenu && manager != nullptr) {
        const Game* game = Game::Instance();
        m_PivotHelp = manager->GetPivot(s_PivotHelpName);
        if (GUIBase_Pivot* help = m_PivotHelp.Get()) {
            m_HelpLayout = GuiBaseUtils::GetLayout(
                game != nullptr && game->IsXperiaPlay() ? "Xperia_Layout" : "01Buttons_Layout", help);
            if (GUIBase_Layout* layout = m_HelpLayout.Get())
                GuiBaseUtils::RegisterReleaseInside(layout, "Back_Button",
                                                    on(&GuiOptionsMenu::OnBackFromHelp));
        }
        if (controls != nullptr)
            m_HelpButton = GuiBaseUtils::RegisterReleaseInside(controls, s_HelpButtonName,
                                                               on(&GuiOptionsMenu::HelpButtonDelegate));
    } else if (controls != nullptr) {
        // Known without a handler, so that page 0 can hide it in a mission.
        m_HelpButton = GuiBaseUtils::GetButton(controls, s_HelpButtonName);
    }
    // Comes after all the lookups, because ShowValues skips a widget whose reference is still null
    // and that widget would keep its old position.
    ShowValues();
    DeviceInfo::Initialize(GuiOptions::graphicDetail);
    // Set last: LateUpdate does nothing before this, so the hide callback cannot run on a
    // half-built menu.
    m_IsInitialized = true;
}

// Copies the store into the widgets, never the other way. It ends by rebuilding the touch sticks
// because after a reset the control scheme may differ from the one they were built for.
void GuiOptionsMenu::ShowValues() {
    if (GUIBase_Slider* s = m_SliderMusic.Get()) s->SetValue(GuiOptions::musicVolume);
    if (GUIBase_Slider* s = m_SliderSensitivity.Get()) s->SetValue(GuiOptions::sensitivity);
    if (GUIBase_Switch* s = m_SwitchYAxis.Get()) s->SetValue(GuiOptions::invertYAxis);
    if (GUIBase_Switch* s = m_SwitchLefthanded.Get()) s->SetValue(GuiOptions::leftHandAiming);
    if (GUIBase_Enum* e = m_ControlSchemeEnum.Get())
        e->SetValue(static_cast<int>(GuiOptions::m_ControlScheme));
    if (GUIBase_Enum* e = m_GraphicEnum.Get()) e->SetValue(GuiOptions::graphicDetail);
    if (GUIBase_Switch* s = m_MusicOn_Switch.Get()) s->SetValue(GuiOptions::musicOn);
    RebuildTouchSticks();
}

// The page index is not reset, so a menu closed on page 1 opens again on page 1.
void GuiOptionsMenu::Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && !m_PivotOpt.IsNull())
        manager->ShowPivot(m_PivotOpt.Get(), true);
    ShowCurrentPage();
}

// The previous and next handlers step the index without a range check and rely on the wrap here.
// From page 1, next gives 2, which becomes 0; from page 0, previous gives -1, which becomes 1.
// Without a manager the index stays unwrapped until a later call that has one.
void GuiOptionsMenu::ShowCurrentPage() {
    QVGuiManager* manager = QVGuiManager::Instance();
    if (manager == nullptr) return;
    // Needed when coming back from the layout editor or the game-pad screen, since their button
    // handlers hid the whole pivot.
    if (!m_PivotOpt.IsNull()) manager->ShowPivot(m_PivotOpt.Get(), true);
    if (m_CurrentOptPage > MAX_OPT_PAGE_IDX) m_CurrentOptPage = 0;
    if (m_CurrentOptPage < 0) m_CurrentOptPage = MAX_OPT_PAGE_IDX;
    // The two page layouts exclude each other. The layout with back, previous, next and reset is
    // not switched here, as it serves both pages.
    if (GUIBase_Layout* l = m_LayoutOptControls.Get()) manager->ShowLayout(l, m_CurrentOptPage == 0);
    if (GUIBase_Layout* l = m_LayoutOptSounds.Get()) manager->ShowLayout(l, m_CurrentOptPage == 1);
    if (m_CurrentOptPage == 0) {
        // These conditions are read each time page 0 is shown, so a game pad connected while the
        // page is open gets its button at the next showing, not at once.
        ShowWidget(WidgetOf(m_CustomiseButton), CustomiseEnabled);
        ShowWidget(WidgetOf(m_HelpButton), !IsIngameMenu);
        ShowWidget(WidgetOf(m_GpadButton), Game::IsGamepadConnected());
    } else if (IsIngameMenu) {
        // The graphics group is a pivot of its own, so it is hidden separately although page 1
        // itself stays in view.
        GuiBaseUtils::ShowPivotWidgets(m_Graphic_Pivot.Get(), false);
    }
}

void GuiOptionsMenu::OnTouchButtonOptPrev() {
    --m_CurrentOptPage;
    ShowCurrentPage();
}

void GuiOptionsMenu::OnTouchButtonOptNext() {
    ++m_CurrentOptPage;
    ShowCurrentPage();
}

void GuiOptionsMenu::OnTouchOptionsButtonBack() {
    // The options must go into the preferences before the preferences are saved, or the save would
    // hold the previous values.
    GuiOptions::Save();
    Preferences::Save();
    ApplyMusic();
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && !m_PivotOpt.IsNull())
        manager->ShowPivot(m_PivotOpt.Get(), false);
    // The callback is not called here because the pivot may still be visible while it animates
    // out. The flag is raised even without a pivot, and then LateUpdate calls back on its next
    // run.
    m_RunDelegateAfterPivotHide = true;
}

// Waits across frames until the pivot is gone, counting a missing pivot as gone so that whoever
// opened the menu still gets the callback.
void GuiOptionsMenu::LateUpdate() {
    if (!m_IsInitialized || !m_RunDelegateAfterPivotHide) return;
    const GUIBase_Pivot* pivot = m_PivotOpt.Get();
    if (pivot != nullptr && pivot->IsVisible()) return;
    // Cleared before the call so that each press of back gives one callback, and so that a flag
    // raised again during the callback is not lost.
    m_RunDelegateAfterPivotHide = false;
    // Calls a copy, because the callback may replace or clear m_OnHideDelegate, which would
    // destroy the function object while it runs.
    if (const OptionsHideDelegate hide = m_OnHideDelegate) hide();
}

void GuiOptionsMenu::OnTouchButtonOptReset() {
    GuiOptions::ResetToDefaults();
    // ShowValues only moves the widgets and rebuilds the sticks, so the music and the graphics
    // grade have to be applied separately.
    ApplyMusic();
    ShowValues();
    // The default grade shown is the one in force.
    DeviceInfo::Initialize(GuiOptions::graphicDetail);
}

void GuiOptionsMenu::OnMusicSliderChange(float v) {
    GuiOptions::musicVolume = v;
    ApplyMusic();
}

void GuiOptionsMenu::OnMusicOnChange(bool v) {
    GuiOptions::musicOn = v;
    ApplyMusic();
}

void GuiOptionsMenu::OnSensitivitySliderChange(float v) {
    GuiOptions::sensitivity = v;
}

void GuiOptionsMenu::OnInvertYChange(bool v) {
    GuiOptions::invertYAxis = v;
}

void GuiOptionsMenu::OnLefthandedChange(bool v) {
    GuiOptions::SetNewLeftHandAiming(v);
}

void GuiOptionsMenu::OnControlSchemeChanged(int v) {
    // The index is cast without a range check, so the entries of the enum widget must follow the
    // values of E_ControlScheme.
    GuiOptions::m_ControlScheme = static_cast<GuiOptions::E_ControlScheme>(v);
    RebuildTouchSticks();
}

// Takes the entry the player moved to. When entry 3 is refused, the widget is moved to the
// replacement as well, so that the enum and the store show the same grade.
void GuiOptionsMenu::OnGraphicChanged(int v) {
    if (v == kUltraHigh && !GraphicsDetailsUtl::IsTegra3()) {
        // Forward from High onto UltraHigh lands on Low; back from Low (wrapped to the last entry)
        // lands on High.
        v = GuiOptions::graphicDetail == 0 ? 2 : 0;
        if (GUIBase_Enum* graphics = m_GraphicEnum.Get()) graphics->SetValue(v);
    }
    // Must stay below the check, which uses the previous grade to tell the direction: with 2
    // stored, entry 3 becomes 0; with 0 stored, it becomes 2.
    GuiOptions::graphicDetail = v;
    DeviceInfo::Initialize(GuiOptions::graphicDetail);
}

void GuiOptionsMenu::OnDetectGraphicButton() {
    // Goes through the handler so that the detected grade passes the same Tegra 3 check and is
    // applied at once.
    OnGraphicChanged(GuiOptions::GetDefaultGraphics());
    // The handler moves the widget only when it replaces a grade. A detected grade of 1 would
    // otherwise be in force while the enum still showed the old entry.
    if (GUIBase_Enum* graphics = m_GraphicEnum.Get()) graphics->SetValue(GuiOptions::graphicDetail);
}

// Hides the pivot without raising the flag that back uses, so the menu does not count as closed
// and m_OnHideDelegate stays silent. The return comes through the delegate set in Start.
void GuiOptionsMenu::CustomiseButtonDelegate() {
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && !m_PivotOpt.IsNull())
        manager->ShowPivot(m_PivotOpt.Get(), false);
    if (GuiCustomizeControls* editor = GuiCustomizeControls::Instance()) editor->Show();
}

void GuiOptionsMenu::OnCustomizeHide() {
    ShowCurrentPage();
}

void GuiOptionsMenu::GamepadButtonDelegate() {
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && !m_PivotOpt.IsNull())
        manager->ShowPivot(m_PivotOpt.Get(), false);
    custom_inputs* pad = custom_inputs::Instance();
    if (pad == nullptr) return;
    const Ref<GuiOptionsMenu> self(this);
    // Set on each press, unlike the editor's delegate, and before ShowConfig, so the configuration
    // screen has its way back by the time it opens.
    pad->m_OnHideDelegate = [self] {
        if (GuiOptionsMenu* live = self.Get()) live->OnGamepadConfigHide();
    };
    pad->ShowConfig();
}

void GuiOptionsMenu::OnGamepadConfigHide() {
    ShowCurrentPage();
}

void GuiOptionsMenu::HelpButtonDelegate() {
    QVGuiManager* manager = QVGuiManager::Instance();
    if (GUIBase_Layout* layout = m_HelpLayout.Get(); manager != nullptr && layout != nullptr)
        manager->ShowLayout(layout, true);
    // The pivot stays visible while help is open, so its controls are turned off to keep touches
    // from reaching the options; OnBackFromHelp turns them on again.
    if (GUIBase_Pivot* pivot = m_PivotOpt.Get()) pivot->EnableControls(false);
}

void GuiOptionsMenu::OnBackFromHelp() {
    QVGuiManager* manager = QVGuiManager::Instance();
    if (GUIBase_Layout* layout = m_HelpLayout.Get(); manager != nullptr && layout != nullptr)
        manager->ShowLayout(layout, false);
    if (GUIBase_Pivot* pivot = m_PivotOpt.Get()) pivot->EnableControls(true);
}

}  // namespace game
