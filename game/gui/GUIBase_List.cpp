/*
 * Builds a list once, on start, by cloning the first line's object under the same parent, and
 * keeps the widgets in line order for lookup by index.
 */
#include "game/gui/GUIBase_List.h"

#include <string>

#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_List>("GUIBase_List")
                        .Field("m_FirstListLine", &GUIBase_List::m_FirstListLine)
                        .Field("m_NumOfLines", &GUIBase_List::m_NumOfLines)
                        .Field("m_LinesOffset", &GUIBase_List::m_LinesOffset);

}  // namespace

void GUIBase_List::Start() {
    m_Widget = GetComponent<GUIBase_Widget>();
    m_Lines.clear();
    GUIBase_Widget* first = m_FirstListLine.Get();
    // A single line makes no list: m_Lines stays empty, and GetWidgetOnLine(0) is then null even
    // when a first line is set.
    if (first == nullptr || m_NumOfLines < 2) return;
    m_Lines.emplace_back(first);
    const engine::Transform& firstTransform = first->GetTransform();
    engine::Transform* parent = firstTransform.Parent();
    for (int i = 1; i < m_NumOfLines; ++i) {
        const Vector3 offset(m_LinesOffset.x * static_cast<float>(i), m_LinesOffset.y * static_cast<float>(i), 0.f);
        SceneObject& copy = Instantiate(first->Owner(), parent);
        copy.SetName(first->Name() + " [ " + std::to_string(i) + " ]");
        engine::Transform& t = copy.GetTransform();
        t.SetLocalRotation(firstTransform.LocalRotation());
        t.SetLocalScale(firstTransform.LocalScale());
        t.SetLocalPosition(firstTransform.LocalPosition() + offset);
        m_Lines.emplace_back(copy.GetComponent<GUIBase_Widget>());
    }
}

GUIBase_Widget* GUIBase_List::GetWidgetOnLine(int line) const {
    if (line < 0 || line >= static_cast<int>(m_Lines.size())) return nullptr;
    return m_Lines[static_cast<size_t>(line)].Get();
}

GUIBase_Widget* GUIBase_List::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
