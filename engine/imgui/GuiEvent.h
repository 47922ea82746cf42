#pragma once
// The input event of an immediate-mode GUI pass: a key or pointer change, or none (Repaint).

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class GuiEventType { Repaint, KeyDown, KeyUp, MouseDown, MouseUp, Used };

struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    KeyCode keyCode = KeyCode::None;
    char32_t character = 0;  // the text the key typed, 0 when none
    Vector2 mousePosition;   // GUI coordinates: pixels, origin at the top left, y down
    int button = 0;          // pointer button of mouse events

    bool IsKey() const { return type == GuiEventType::KeyDown || type == GuiEventType::KeyUp; }
    bool IsMouse() const { return type == GuiEventType::MouseDown || type == GuiEventType::MouseUp; }
};

}  // namespace engine
