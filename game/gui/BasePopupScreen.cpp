#include "game/gui/BasePopupScreen.h"

namespace game {

void BasePopupScreen::SendResult(E_PopupResultCode inResult) {
    // A copy: the handler may give this popup a new handler for the next time it shows.
    if (const PopupHandler handler = m_ResultHandler) handler(this, inResult);
}

}  // namespace game
