#pragma once
// A plain picture of the own GUI: the behaviour of a GUIBase_Widget that only draws. Other
// behaviours refer to it for its texture rectangle (a button's state looks, a slider's bar, a
// counter's pip kinds) or show and hide it as a label.

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Widget;

class GUIBase_Sprite : public GUIBase_Callback {
public:
    // Takes the widget and becomes its callback, with no kinds.
    void Start() override;
    // Nothing to do for any kind; a touch is refused.
    bool Callback(E_CallbackType type) override;

    // The widget on the same object (null before the sprite started, when it looks it up).
    GUIBase_Widget* Widget() const;

private:
    mutable Ref<GUIBase_Widget> m_Widget;
};

}  // namespace game
