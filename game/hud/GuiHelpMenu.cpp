/*
 * Finds the first help's layout once in Init and then shows or hides it through the GUI manager.
 * Init must have found the layout first, otherwise Show and Hide only log. The back button does
 * not hide anything here: it asks the HUD hub to switch back to play.
 */
#include "game/hud/GuiHelpMenu.h"

#include <string>

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiHelpMenu>("GuiHelpMenu");

}  // namespace

GuiHelpMenu* GuiHelpMenu::Instance() {
    return s_Instance.Get();
}

void GuiHelpMenu::ClearInstance() {
    s_Instance = nullptr;
}

GUIBase_Layout* GuiHelpMenu::HelpLayout() const {
    return m_HelpLayout.Get();
}

void GuiHelpMenu::Awake() {
    s_Instance = this;
}

void GuiHelpMenu::OnDestroy() {
    // The comparison keeps an instance that is destroyed late from clearing a newer one that has
    // already registered in Awake.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiHelpMenu::Init() {
    QVGuiManager* gui = QVGuiManager::Instance();
    // Without a GUI manager the pivot counts as missing too, so both cases log the same error.
    GUIBase_Pivot* pivot = gui != nullptr ? gui->GetPivot(PivotName) : nullptr;
    if (pivot == nullptr) {
        PlatformLog::Error(std::string("'") + PivotName + "' not found!");
        return;
    }
    m_HelpLayout = GuiBaseUtils::GetLayout(LayoutName, pivot);
    if (GUIBase_Layout* layout = m_HelpLayout.Get())
        GuiBaseUtils::RegisterButtonDelegate(layout, BackButtonName, GUIBase_Button::TouchDelegate{}, [](bool inside) {
            // The hub is looked up at release time, and a release outside the button is ignored.
            if (GuiHUD* hud = GuiHUD::Instance(); hud != nullptr && inside) hud->SwitchBackFromFirstHelp();
        });
}

void GuiHelpMenu::Show() {
    PlatformLog::Info("Show help");
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_HelpLayout.IsNull())
        gui->ShowLayout(m_HelpLayout.Get(), true);
}

void GuiHelpMenu::Hide() {
    PlatformLog::Info("Hidehelp");
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_HelpLayout.IsNull())
        gui->ShowLayout(m_HelpLayout.Get(), false);
}

}  // namespace game
