#include "game/gui/BasePopupScreen.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/IScreenOwner.h"
#include "game/gui/QVGuiManager.h"

namespace game {

void BasePopupScreen::SendResult(E_PopupResultCode inResult) {
    // A copy: the handler may give this popup a new handler for the next time it shows.
    if (const PopupHandler handler = m_ResultHandler) handler(this, inResult);
}

void BasePopupScreen::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_ScreenLayout.Get(), true);
}

void BasePopupScreen::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_ScreenLayout.Get(), false);
}

GUIBase_Layout* BasePopupScreen::ScreenLayout() const {
    return m_ScreenLayout.Get();
}

void BasePopupScreen::Close(E_PopupResultCode inResult) {
    if (IScreenOwner* owner = OwnerMenu()) owner->Back();
    SendResult(inResult);
}

}  // namespace game
