#pragma once
// A group of own-GUI layouts shown and hidden together, with an in, a loop and an out animation
// (played on the pivot's own Animation through its platform, on real time), and a switch that
// enables or disables touch input for every layout whose parent is this pivot. Showing is at once
// (the layouts are queued with the GUI manager); hiding with an out-animation waits for its end.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Platform;
class GUIBase_Widget;
class QVGuiManager;

class GUIBase_Pivot final : public Component {
public:
    // ----- Fields set in the scene -----
    std::shared_ptr<AnimationClip> m_InAnimation;    // optional
    std::shared_ptr<AnimationClip> m_LoopAnimation;  // optional
    std::shared_ptr<AnimationClip> m_OutAnimation;   // optional
    // Other code lowers it to fade the pivot's content.
    float m_FadeAlpha = 1.f;
    // While false no layout whose parent is this pivot takes input.
    bool m_ControlsEnabled = true;

    // ----- Entry points -----
    // Manager, own animation component (missing: "Missing Animation component."), parent look-up.
    void Start() override;

    // Shows (at once, with the in- then loop animation) or hides (after the out-animation, or at
    // once without one) all its layouts.
    void Show(bool show);
    // Queues show or hide of every layout in the table, in sub-tree order; m_IsVisible = show.
    void ShowLayouts(bool show);
    // By layout object name (the table is built on first use); null when absent.
    GUIBase_Layout* GetLayout(const std::string& layoutName);
    // Every active layout of the sub-tree, nested pivots included, under its object name; a later
    // duplicate name replaces an earlier one.
    void InitLayouts();
    // Completion callback of the pivot's own animations.
    void PivotAnimFinished(int idx);

    void EnableControls(bool on) { m_ControlsEnabled = on; }
    bool IsControlEnabled() const { return m_ControlsEnabled; }
    bool IsVisible() const { return m_IsVisible; }
    // Fade products (the argument is not used).
    float GetFadeAlpha(bool recursive) const;
    float GetParentFadeAlpha() const;

    GUIBase_Layout* GetParentLayout() const;
    GUIBase_Pivot* GetParentPivot() const { return m_ParentPivot.Get(); }
    GUIBase_Widget* GetParentWidget() const;
    Animation* GetAnim() const { return m_Anim.Get(); }

private:
    // Plays one of its clips through its platform; false when that cannot be done (logged).
    bool PlayOwnAnim(const std::shared_ptr<AnimationClip>& clip, int customIdx);
    QVGuiManager* Manager() const;

    Ref<Animation> m_Anim;
    Ref<QVGuiManager> m_GuiManager;
    bool m_IsVisible = false;
    std::map<std::string, Ref<GUIBase_Layout>> m_Layouts;
    std::vector<Ref<GUIBase_Layout>> m_LayoutOrder;  // the table's layouts in sub-tree order
    bool m_PlayingOutAnim = false;
    bool m_LayoutsInitialized = false;
    Ref<GUIBase_Layout> m_ParentLayout;
    Ref<GUIBase_Pivot> m_ParentPivot;
    Ref<GUIBase_Widget> m_ParentWidget;
};

}  // namespace game
