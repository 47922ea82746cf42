#pragma once
// A screen of the own GUI shown over another one: it takes a caption, a text and a result handler
// from its host and reports an E_PopupResultCode.

#include <string>

#include "game/gui/BaseMenuScreen.h"
#include "game/gui/E_PopupResultCode.h"

namespace game {

class BasePopupScreen : public BaseMenuScreen {
public:
    virtual void SetCaption(const std::string& inCaption) = 0;
    virtual void SetText(const std::string& inText) = 0;

    void SetHandler(PopupHandler inHandler) { m_ResultHandler = std::move(inHandler); }
    // Calls the handler, when one is set, with this popup and the result.
    void SendResult(E_PopupResultCode inResult);

protected:
    PopupHandler m_ResultHandler;
};

}  // namespace game
