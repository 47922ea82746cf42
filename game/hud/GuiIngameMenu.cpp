#include "game/hud/GuiIngameMenu.h"

#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/hud/GuiCustomizeControls.h"
#include "game/hud/GuiOptionsMenu.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiIngameMenu>("GuiIngameMenu");

}  // namespace

GuiIngameMenu* GuiIngameMenu::Instance() {
    return s_Instance.Get();
}

void GuiIngameMenu::ClearInstance() {
    s_Instance = nullptr;
}

void GuiIngameMenu::Awake() {
    s_Instance = this;
}

void GuiIngameMenu::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiIngameMenu::Init(Mission& mission) {
    m_Mission = &mission;
    // The options screen in its in-mission mode, then the control layout editor.
    if (GuiOptionsMenu* options = GuiOptionsMenu::Instance()) {
        options->IsIngameMenu = true;
        options->LateInitialize();
    }
    if (GuiCustomizeControls* editor = GuiCustomizeControls::Instance()) editor->LateInitialize();
}

void GuiIngameMenu::RestartFromCheckpoint() {
    Hide();
    if (!m_Mission.IsNull()) m_Mission->RestartCheckpoint();
    if (TimeManager* time = TimeManager::Instance()) time->SetTimeScale(1.f);
}

}  // namespace game
