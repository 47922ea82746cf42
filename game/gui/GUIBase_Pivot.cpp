/*
 * Shows and hides the layouts of a sub-tree as one group, with optional animations on the pivot's
 * own Animation component. Show queues the layouts with the manager and plays the in-animation,
 * whose end starts the loop clip. A hide plays the out-animation first, and PivotAnimFinished
 * hides the layouts when it ends; m_PlayingOutAnim marks that wait so that a new request can
 * cancel it. Separately, the parent found in Start links the pivot into the chain whose fade
 * values are multiplied together.
 */
#include "game/gui/GUIBase_Pivot.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Pivot>("GUIBase_Pivot")
                        .Field("m_InAnimation", &GUIBase_Pivot::m_InAnimation)
                        .Field("m_LoopAnimation", &GUIBase_Pivot::m_LoopAnimation)
                        .Field("m_OutAnimation", &GUIBase_Pivot::m_OutAnimation)
                        .Field("m_FadeAlpha", &GUIBase_Pivot::m_FadeAlpha)
                        .Field("m_ControlsEnabled", &GUIBase_Pivot::m_ControlsEnabled)
                        .Method("Show", &GUIBase_Pivot::Show)
                        .Method("ShowLayouts", &GUIBase_Pivot::ShowLayouts);

}  // namespace

void GUIBase_Pivot::Start() {
    m_GuiManager = QVGuiManager::Instance();
    m_Anim = GetComponent<Animation>();
    if (!m_Anim) PlatformLog::Error("Missing Animation component.");
    m_IsVisible = false;
    m_ParentLayout = nullptr;
    m_ParentPivot = nullptr;
    m_ParentWidget = nullptr;
    // Looks at the direct parent alone and sets at most one link, trying layout, then pivot, then
    // widget. With no match all three stay null and the parent fade is 1.
    if (engine::Transform* parent = GetTransform().Parent()) {
        SceneObject& object = parent->Owner();
        if (GUIBase_Layout* layout = object.GetComponent<GUIBase_Layout>()) {
            m_ParentLayout = layout;
        } else if (GUIBase_Pivot* pivot = object.GetComponent<GUIBase_Pivot>()) {
            m_ParentPivot = pivot;
        } else if (GUIBase_Widget* widget = object.GetComponent<GUIBase_Widget>()) {
            m_ParentWidget = widget;
        }
    }
}

QVGuiManager* GUIBase_Pivot::Manager() const {
    // Falls back to the current instance when Start found no manager or the stored one is gone.
    if (QVGuiManager* manager = m_GuiManager.Get()) return manager;
    return QVGuiManager::Instance();
}

GUIBase_Layout* GUIBase_Pivot::GetParentLayout() const {
    return m_ParentLayout.Get();
}

GUIBase_Widget* GUIBase_Pivot::GetParentWidget() const {
    return m_ParentWidget.Get();
}

void GUIBase_Pivot::InitLayouts() {
    // GetLayout and ShowLayouts test this flag, so the sub-tree is scanned on first use and the
    // result is reused.
    m_LayoutsInitialized = true;
    m_Layouts.clear();
    m_LayoutOrder.clear();
    for (GUIBase_Layout* layout : Owner().GetComponentsInChildren<GUIBase_Layout>(false)) {
        const auto [it, inserted] = m_Layouts.insert_or_assign(layout->Name(), layout);
        // Layouts named A, B, A end up ordered B, A, with the second A in both containers; the
        // first is no longer shown, hidden or found through this pivot.
        if (!inserted) {
            // The later duplicate replaces the earlier one, in the order as in the table.
            std::erase_if(m_LayoutOrder, [&](const Ref<GUIBase_Layout>& l) {
                const GUIBase_Layout* other = l.Get();
                return other == nullptr || other->Name() == layout->Name();
            });
        }
        m_LayoutOrder.emplace_back(layout);
    }
}

GUIBase_Layout* GUIBase_Pivot::GetLayout(const std::string& layoutName) {
    if (!m_LayoutsInitialized) InitLayouts();
    const auto found = m_Layouts.find(layoutName);
    return found != m_Layouts.end() ? found->second.Get() : nullptr;
}

void GUIBase_Pivot::ShowLayouts(bool show) {
    if (!m_LayoutsInitialized) InitLayouts();
    QVGuiManager* manager = Manager();
    if (manager == nullptr) {
        PlatformLog::Error("GuiManager prefab is not present!");
    } else {
        // Queued in sub-tree order, so they appear and take input in the order the tree gives.
        for (const Ref<GUIBase_Layout>& layout : m_LayoutOrder) manager->ShowLayout(layout.Get(), show);
    }
    // Records the request; the layouts themselves change when the manager handles its queue.
    m_IsVisible = show;
}

bool GUIBase_Pivot::PlayOwnAnim(const std::shared_ptr<AnimationClip>& clip, int customIdx) {
    Animation* animation = m_Anim ? m_Anim.Get() : GetComponent<Animation>();
    if (animation == nullptr) {
        PlatformLog::Error("Missing Animation component.");
        return false;
    }
    QVGuiManager* manager = Manager();
    GUIBase_Platform* platform = manager != nullptr ? manager->GetPlatform(*this) : nullptr;
    if (platform == nullptr) return false;
    // One animation of the pivot at a time: the previous one (a loop never ends by itself) stops.
    platform->StopAnim(animation);
    animation->SetClip(clip);
    GUIBase_Platform::AnimFinishedDelegate callback;
    // An index of -1, used for the loop clip, plays without an end callback. Other callbacks hold
    // a Ref and test it, so an animation that outlives the pivot does nothing here.
    if (customIdx != -1) {
        callback = [self = Ref<GUIBase_Pivot>(this)](int idx) {
            if (GUIBase_Pivot* pivot = self.Get()) pivot->PivotAnimFinished(idx);
        };
    }
    platform->PlayAnim(*animation, nullptr, std::move(callback), customIdx);
    return true;
}

void GUIBase_Pivot::Show(bool show) {
    // The later request wins: a running out-animation stops without its end callback, so it cannot
    // hide a pivot shown again meanwhile.
    if (m_PlayingOutAnim) {
        m_PlayingOutAnim = false;
        QVGuiManager* manager = Manager();
        GUIBase_Platform* platform = manager != nullptr ? manager->GetPlatform(*this) : nullptr;
        // A show puts the pivot back at the out-animation's start, the pose in which it was on view.
        if (platform != nullptr) platform->StopAnim(m_Anim.Get(), show ? 0.f : 1.f);
    }
    if (show) {
        ShowLayouts(true);
        if (m_InAnimation) PlayOwnAnim(m_InAnimation, GUIBase_Platform::E_SAI_INANIM);
        return;
    }
    // The layouts stay visible until the out-animation ends; one that cannot play hides them now.
    if (m_OutAnimation && PlayOwnAnim(m_OutAnimation, GUIBase_Platform::E_SAI_OUTANIM)) {
        // Set only once the clip has been started; m_IsVisible is left unchanged until
        // PivotAnimFinished calls ShowLayouts.
        m_PlayingOutAnim = true;
        return;
    }
    ShowLayouts(false);
}

void GUIBase_Pivot::PivotAnimFinished(int idx) {
    if (idx == GUIBase_Platform::E_SAI_OUTANIM) {
        // Cleared first, so a later Show does not try to stop an animation that has already ended.
        m_PlayingOutAnim = false;
        ShowLayouts(false);
    } else if (idx == GUIBase_Platform::E_SAI_INANIM) {
        if (m_LoopAnimation) PlayOwnAnim(m_LoopAnimation, -1);
    }
}

float GUIBase_Pivot::GetFadeAlpha(bool /*recursive*/) const {
    return m_FadeAlpha * GetParentFadeAlpha();
}

float GUIBase_Pivot::GetParentFadeAlpha() const {
    // At most one parent link is set, so the order of these tests does not matter. A pivot at 0.5
    // under a parentless pivot at 0.8 gets 0.8 here and 0.4 from GetFadeAlpha.
    if (const GUIBase_Widget* widget = m_ParentWidget.Get())
        return widget->m_FadeAlpha * widget->GetParentFadeAlpha();
    if (const GUIBase_Pivot* pivot = m_ParentPivot.Get())
        return pivot->m_FadeAlpha * pivot->GetParentFadeAlpha();
    if (const GUIBase_Layout* layout = m_ParentLayout.Get())
        return layout->m_FadeAlpha * layout->GetParentFadeAlpha();
    return 1.f;
}

}  // namespace game
