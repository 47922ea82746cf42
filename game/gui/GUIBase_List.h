#pragma once
// A list of the own GUI whose lines are copies of its first line, placed one m_LinesOffset apart.
// The copies are made when the list starts and are named after the first line with " [ i ]".

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Widget;

class GUIBase_List : public Component {
public:
    // ----- Set in the scene -----
    Ref<GUIBase_Widget> m_FirstListLine;
    int m_NumOfLines = 1;
    Vector2 m_LinesOffset = Vector2::Zero();  // GUI units from one line to the next

    void Start() override;

    // The line's widget, or null out of range.
    GUIBase_Widget* GetWidgetOnLine(int line) const;
    // Lines held: 0 with fewer than two lines or no first line.
    int numOfLines() const { return static_cast<int>(m_Lines.size()); }
    GUIBase_Widget* Widget() const;

private:
    std::vector<Ref<GUIBase_Widget>> m_Lines;
    Ref<GUIBase_Widget> m_Widget;
};

}  // namespace game
