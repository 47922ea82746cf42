#pragma once
// A screen of the own GUI shown over another one: it takes a caption, a text and a result handler
// from its host and reports an E_PopupResultCode. Its own layout (found by OnGUI_Init) is shown and
// hidden with it.

#include <string>

#include "game/gui/BaseMenuScreen.h"
#include "game/gui/E_PopupResultCode.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;

class BasePopupScreen : public BaseMenuScreen {
public:
    virtual void SetCaption(const std::string& inCaption) = 0;
    virtual void SetText(const std::string& inText) = 0;

    void SetHandler(PopupHandler inHandler) { m_ResultHandler = std::move(inHandler); }
    // Calls the handler, when one is set, with this popup and the result.
    void SendResult(E_PopupResultCode inResult);

    void OnGUI_Show() override;
    void OnGUI_Hide() override;

    GUIBase_Layout* ScreenLayout() const;

protected:
    // A button's end: leaves the popup (the host's Back), then reports the result, so the handler
    // runs with the popup off the stack.
    void Close(E_PopupResultCode inResult);

    PopupHandler m_ResultHandler;
    Ref<GUIBase_Pivot> m_ScreenPivot;
    Ref<GUIBase_Layout> m_ScreenLayout;
};

}  // namespace game
