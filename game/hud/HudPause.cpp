/*
 * Ties two pause buttons together: Init finds both and hooks the own-GUI one's release to
 * PauseButtonDelegate, which asks GuiHUD for the ingame menu. ShowWidgets then switches just the
 * engine-UI button, while StoreControlsOrigPositions reads the home position from the own-GUI one.
 */
#include "game/hud/HudPause.h"

#include "engine/ui/Button.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"

namespace game {

void HudPause::PauseButtonDelegate(bool inside) {
    if (!inside) return;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SwitchToIngameMenu();
}

void HudPause::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    m_PauseButton = HudWidgets::Button(layout, s_PauseButtonName);
    if (GUIBase_Button* button = m_PauseButton.Get()) {
        // A touch that lifts beside the button is no release inside it.
        const Ref<GUIBase_Button> self(button);
        // The callback holds a reference and looks the button up at release time, so a button that
        // is gone by then counts as not released inside.
        button->RegisterReleaseDelegate([self](bool released) {
            const GUIBase_Button* live = self.Get();
            PauseButtonDelegate(released && live != nullptr && live->IsReleaseInside());
        });
    }
    const Hud* hud = Hud::Instance();
    m_HudPauseButton = hud != nullptr ? hud->PauseButton : Ref<engine::Button>();
}

void HudPause::ShowWidgets(bool on) {
    // Hidden for either value of `on`; its position can still be read for the options store.
    if (GUIBase_Button* button = m_PauseButton.Get()) HudWidgets::Show(button->Widget(), false, false);
    if (engine::Button* button = m_HudPauseButton.Get(); button != nullptr && button->Owner().ActiveSelf() != on)
        button->Owner().SetActive(on);
}

void HudPause::StoreControlsOrigPositions() {
    const GUIBase_Button* button = m_PauseButton.Get();
    const GUIBase_Widget* widget = button != nullptr ? button->Widget() : nullptr;
    if (widget == nullptr) return;
    const Vector3 p = widget->GetTransform().Position();
    GuiOptions::PauseButton.OrigPos = Vector2(p.x, p.y);
}

}  // namespace game
