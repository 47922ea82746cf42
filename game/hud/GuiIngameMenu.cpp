/*
 * Runs the pause menu of a mission: it wires the buttons, shows and hides the drawn view, and
 * leads on to help, options, resume or the main menu. Init must succeed before the Escape key is
 * handled, because LateUpdate needs both the initialised and the visible flag. The same actions
 * can arrive from the layout's buttons, from the view's callbacks or from keys, and they meet in
 * the same delegates. Help and options return through their own callbacks, which show the menu
 * again. Leaving for the main menu is guarded by one flag shared by the button and the key.
 */
#include "game/hud/GuiIngameMenu.h"

#include "engine/input/BackKey.h"
#include "game/core/Game.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/EUIIngame.h"
#include "game/hud/EUIIngameMenu.h"
#include "game/hud/GuiCustomizeControls.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiOptionsMenu.h"
#include "game/online/PavlixSdk.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiIngameMenu>("GuiIngameMenu")
                        .Method("ShowLoadingScreen", &GuiIngameMenu::ShowLoadingScreen)
                        .Method("OnOptionsHide", &GuiIngameMenu::OnOptionsHide);

// Null when the scene has no root or the root has no menu view; callers then skip the drawing but
// still keep their own state.
EUIIngameMenu* EngineMenu() {
    EUIIngame* root = EUIIngame::Instance();
    return root != nullptr ? root->Menu.Get() : nullptr;
}

}  // namespace

GuiIngameMenu* GuiIngameMenu::Instance() {
    return s_Instance.Get();
}

void GuiIngameMenu::ClearInstance() {
    s_Instance = nullptr;
}

GUIBase_Layout* GuiIngameMenu::HelpLayout() const {
    return m_HelpLayout.Get();
}

void GuiIngameMenu::Awake() {
    s_Instance = this;
}

void GuiIngameMenu::Start() {
    // The own-GUI options screen tells this menu when it has gone.
    const Ref<GuiIngameMenu> self = this;
    // The hook is installed only if the options screen already exists when Start runs;
    // OnOptionsHide depends on it to give the controls back.
    if (GuiOptionsMenu* options = GuiOptionsMenu::Instance())
        options->m_OnHideDelegate = [self] {
            if (GuiIngameMenu* menu = self.Get()) menu->OnOptionsHide();
        };
}

void GuiIngameMenu::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiIngameMenu::Init(Mission& mission) {
    // Stored before the early returns below, so a checkpoint restart can still reach the mission
    // when a layout is missing.
    m_Mission = &mission;
    QVGuiManager* gui = QVGuiManager::Instance();
    // The closing text brings the second quote, so name "X" with "' not found!" logs "'X' not
    // found!".
    auto missing = [](const char* name, const char* closing) {
        PlatformLog::Error(std::string("'") + name + closing);
    };
    m_Pivot = gui != nullptr ? gui->GetPivot(s_PivotName) : nullptr;
    if (m_Pivot.IsNull()) return missing(s_PivotName, "' not found!!! Assert should come now");
    m_Layout = m_Pivot->GetLayout(s_LayoutName);
    if (m_Layout.IsNull()) return missing(s_LayoutName, "' not found!!! Assert should come now");
    // The manager needs no null check from here on: a non-null pivot above proves that it exists.
    m_PivotLoading = gui->GetPivot(s_PivotLoadingName);
    if (m_PivotLoading.IsNull()) return missing(s_PivotLoadingName, "' not found!");
    GUIBase_Pivot* help = gui->GetPivot(s_PivotHelpName);
    if (help == nullptr) return missing(s_PivotHelpName, "' not found!");

    const Game* game = Game::Instance();
    const bool xperia = game != nullptr && game->IsXperiaPlay();
    m_HelpLayout = GuiBaseUtils::GetLayout(xperia ? s_HelpLayoutXperiaName : s_HelpLayoutName, help);
    const Ref<GuiIngameMenu> self = this;
    if (GUIBase_Layout* layout = m_HelpLayout.Get())
        GuiBaseUtils::RegisterButtonDelegate(layout, s_HelpBackButtonName, GUIBase_Button::TouchDelegate{},
                                             [self](bool inside) {
                                                 if (GuiIngameMenu* menu = self.Get())
                                                     menu->OnBackFromHelp(inside);
                                             });

    using Handler = void (GuiIngameMenu::*)(bool);
    // Resume and exit also have forms without an argument, used by the view's callbacks below, so
    // the casts pick the overload that takes the release flag.
    const std::pair<const char*, Handler> buttons[] = {
        {s_ResumeButtonName, static_cast<Handler>(&GuiIngameMenu::ResumeButtonDelegate)},
        {s_OptButtonName, &GuiIngameMenu::OptButtonDelegate},
        {s_HelpButtonName, &GuiIngameMenu::HelpButtonDelegate},
        {s_ExitButtonName, static_cast<Handler>(&GuiIngameMenu::ExitButtonDelegate)}};
    for (const auto& [name, handler] : buttons) {
        GUIBase_Widget* widget = m_Layout->GetWidget(name, true);
        GUIBase_Button* button = widget != nullptr ? widget->GetComponent<GUIBase_Button>() : nullptr;
        // A button absent from the layout is skipped, and the remaining ones are still wired.
        if (button == nullptr) continue;
        button->RegisterTouchDelegate(GUIBase_Button::TouchDelegate{});
        const Handler onRelease = handler;  // a copy: a structured binding cannot be captured everywhere
        button->RegisterReleaseDelegate([self, onRelease](bool inside) {
            if (GuiIngameMenu* menu = self.Get()) (menu->*onRelease)(inside);
        });
    }
    // The options screen in its in-mission mode, then the control layout editor.
    if (GuiOptionsMenu* options = GuiOptionsMenu::Instance()) {
        // The mode is set before LateInitialize so that the screen is initialised with it already
        // in place.
        options->IsIngameMenu = true;
        options->LateInitialize();
    }
    if (GuiCustomizeControls* editor = GuiCustomizeControls::Instance()) editor->LateInitialize();
    // Reached only when every pivot and the main layout were found; after an early return
    // LateUpdate keeps ignoring Escape.
    m_IsInitialized = true;

    if (EUIIngameMenu* menu = EngineMenu()) {
        menu->PrepareButtons(
            [self] {
                if (GuiIngameMenu* m = self.Get()) m->ExitButtonDelegate();
            },
            [self] {
                if (GuiIngameMenu* m = self.Get()) m->ResumeButtonDelegate();
            });
    } else {
        PlatformLog::Warning(
            "GuiIngameMenu::Init() ... no pause menu view (EUIIngame.Menu) in the GUI scene; "
            "the pause menu is not drawn");
    }
}

void GuiIngameMenu::Show() {
    if (EUIIngameMenu* menu = EngineMenu()) menu->Show();
    m_IsVisible = true;
    // Makes the next LateUpdate skip its key check, so an Escape press from the frame that opened
    // the menu does not close it again at once.
    HACK_disableInputForOneTick = true;
}

void GuiIngameMenu::Hide() {
    if (EUIIngameMenu* menu = EngineMenu()) menu->Hide();
    m_IsVisible = false;
}

void GuiIngameMenu::ShowLoadingScreen() {
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_PivotLoading.IsNull())
        gui->ShowPivot(m_PivotLoading.Get(), true);
}

void GuiIngameMenu::ResumeButtonDelegate() {
    // The panels sit over the menu on their own objects: hiding the menu leaves them up.
    if (EUIIngame* root = EUIIngame::Instance()) root->ClosePanels();
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SwitchBackFromIngameMenu();
}

// The flag lets only the first request through: a second press, or the leave key after the button,
// does not load the main menu twice.
void GuiIngameMenu::ExitButtonDelegate() {
    if (exiting) return;
    exiting = true;
    ExitToMainMenu();
}

void GuiIngameMenu::ExitToMainMenu() {
    Hide();
    if (Game* game = Game::Instance()) game->LoadMainMenu(false);
}

// A release outside the button cancels the press. Hiding the menu also clears the visible flag, so
// Escape does not resume play while help is up.
void GuiIngameMenu::HelpButtonDelegate(bool inside) {
    if (!inside) return;
    Hide();
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_HelpLayout.IsNull())
        gui->ShowLayout(m_HelpLayout.Get(), true);
}

void GuiIngameMenu::OnBackFromHelp(bool inside) {
    if (!inside) return;
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_HelpLayout.IsNull())
        gui->ShowLayout(m_HelpLayout.Get(), false);
    // Goes through Show rather than setting the flag alone, which also renews the one-tick input
    // skip.
    Show();
}

void GuiIngameMenu::OptButtonDelegate(bool inside) {
    if (!inside) return;
    // The pivot's controls stay off while the options are open; OnOptionsHide is the counterpart
    // that turns them on again.
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(false);
    PlatformLog::Info("++++++++++++++++++++++++++++++ AD Settings !!!!");
    if (GuiOptionsMenu* options = GuiOptionsMenu::Instance()) options->Show();
    if (PavlixSdk* ads = PavlixSdk::Instance()) ads->ShowInterstitial();
}

void GuiIngameMenu::OnOptionsHide() {
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(true);
    Show();
}

void GuiIngameMenu::Update() {
    // This key does not depend on the menu being visible, only on its enabling switch and on no
    // exit being under way.
    if (!s_LeaveKeyEnabled || exiting || !Input::GetKeyDown(KeyCode::M)) return;
    exiting = true;
    ExitToMainMenu();
}

void GuiIngameMenu::LateUpdate() {
    if (!m_IsInitialized || !m_IsVisible) return;
    // The skip is used up only while the menu is visible, since the check above returns first
    // otherwise.
    if (HACK_disableInputForOneTick) {
        HACK_disableInputForOneTick = false;
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        engine::BackKey::Take();
        // Passing true makes the key count as a release inside the resume button.
        ResumeButtonDelegate(true);
    }
}

void GuiIngameMenu::RestartFromCheckpoint() {
    Hide();
    if (!m_Mission.IsNull()) m_Mission->RestartCheckpoint();
    // This path does not go through the hub's switch back to play, so it sets normal speed itself,
    // even when there is no mission to restart.
    if (TimeManager* time = TimeManager::Instance()) time->SetTimeScale(1.f);
}

}  // namespace game
