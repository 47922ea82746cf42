#pragma once
// How the HUD's controllers find their own-GUI widgets in their layout (HudComponent::FindMainLayout)
// by object name: a missing widget gives null quietly (its operations then do nothing).

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Widget;

class HudWidgets {
public:
    // The layout's widget of that name; null without the layout or the widget.
    static GUIBase_Widget* Widget(GUIBase_Layout* layout, const std::string& name);
    static GUIBase_Button* Button(GUIBase_Layout* layout, const std::string& name);
    // The first label at or below the widget (its active descendants included).
    static GUIBase_Label* FirstLabel(GUIBase_Widget* widget);

    // Null-safe queued show and hide of a widget.
    static void Show(GUIBase_Widget* widget, bool show, bool recursive);

    // Moves an engine-UI object (its z kept) so that it stands at a screen point (pixels, y up);
    // nothing for a null object or one without a parent rectangle.
    static void PlaceAtScreen(SceneObject* object, Vector2 screen);
    // Where an engine-UI object stands on the screen (pixels, y up): through its canvas's drawing
    // camera when it has one, else its world position.
    static Vector2 ScreenPosition(const SceneObject& object);
};

}  // namespace game
