#pragma once
// A selector of the own GUI among several values, each drawn by its own widget; child buttons step
// forward (value 0 or more) or backward (negative), wrapping at both ends.

#include <functional>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Widget;

class GUIBase_Enum : public GUIBase_Callback {
public:
    using ChangeValueDelegate = std::function<void(int value)>;

    // ----- Set in the scene -----
    std::vector<Ref<GUIBase_Widget>> m_EnumWidgets;  // one per value
    int m_InitValue = 0;

    void Start() override;
    bool Callback(E_CallbackType type) override;
    void ChildButtonPressed(float v) override;
    void ChildButtonReleased() override {}

    // Wraps past either end; shows the value's widget while the enum is visible.
    void SetValue(int v);
    int CurrentValue() const { return m_CurrentValue; }
    void RegisterDelegate(ChangeValueDelegate d) { m_ChangeValueDelegate = std::move(d); }
    GUIBase_Widget* Widget() const;

private:
    GUIBase_Widget* ValueWidget(int v) const;

    ChangeValueDelegate m_ChangeValueDelegate;
    int m_CurrentValue = 0;
    Ref<GUIBase_Widget> m_Widget;
};

}  // namespace game
