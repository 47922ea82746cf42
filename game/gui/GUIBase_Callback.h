#pragma once
// Base of every behaviour of an own-GUI widget (buttons, labels, text areas, sliders, ...). The
// behaviour is a component on the widget's own object; when it starts it binds itself with
// GUIBase_Widget::RegisterCallback(this, flags) and may hook GUIBase_Widget::RegisterUpdateDelegate.
// The widget then turns its events into Callback() calls.

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Callback : public Component {
public:
    // Bits of m_Flags. INIT, SHOW and HIDE are sent only when their bit is set; ON_TOUCH_BEGIN also
    // makes the widget touch-sensitive; the touch end and mouse-over kinds are sent whatever the
    // mask holds.
    enum E_CallbackType : int {
        E_CT_NONE = 0,
        E_CT_INIT = 1,                    // once, after the widget's main sprite is made
        E_CT_SHOW = 2,                    // every immediate show of the widget
        E_CT_HIDE = 4,                    // every immediate hide
        E_CT_ON_TOUCH_BEGIN = 8,          // a touch begins on the widget
        E_CT_ON_TOUCH_END = 16,           // the touch is released over the widget
        E_CT_ON_TOUCH_END_OUTSIDE = 32,   // the touch is released outside it
        E_CT_ON_TOUCH_END_KEYBOARD = 64,  // the keyboard release phase
        E_CT_ON_MOUSEOVER_BEGIN = 128,
        E_CT_ON_MOUSEOVER_END = 256,
    };

    int m_Flags = E_CT_NONE;

    // The event hook. For a touch begin, true accepts the touch and false passes it on to the next
    // widget. Base: logs "This method should be overriden !!!" and refuses.
    virtual bool Callback(E_CallbackType type);
    // A child button of this behaviour's widget was pressed with its value / released. Base: the
    // same error.
    virtual void ChildButtonPressed(float v);
    virtual void ChildButtonReleased();
    // Factors applied to the widget's hit rectangle about its centre. Base: (1, 1).
    virtual void GetTouchAreaScale(float& scaleWidth, float& scaleHeight);

    // ORs the bits into m_Flags.
    void RegisterCallbackType(int clbkTypes) { m_Flags |= clbkTypes; }
    // True when any bit of the mask is set.
    bool TestFlag(int flagMask) const { return (m_Flags & flagMask) != 0; }
};

}  // namespace game
