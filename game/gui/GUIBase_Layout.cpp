/*
 * Runs one GUI layout: it gathers the widgets below its object, routes touches and mouse clicks to
 * them, passes them their alpha and shows or hides them together. The manager's platform plays the
 * in- and out-animations, and its end callback into LayoutAnimFinished completes a hide that was
 * animated. GUIUpdate drives the rest; its first call only sets up the widget lists, and input and
 * widget updates start with the next one. Input follows one finger at a time through m_FingerId
 * and m_TouchedWidget, and pauses while m_IsPlayingAnimation is set.
 */
#include "game/gui/GUIBase_Layout.h"

#include <algorithm>

#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/QVGuiManager.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Layout>("GUIBase_Layout")
                        .Field("m_InAnimation", &GUIBase_Layout::m_InAnimation)
                        .Field("m_OutAnimation", &GUIBase_Layout::m_OutAnimation)
                        .Field("m_InSound", &GUIBase_Layout::m_InSound)
                        .Field("m_OutSound", &GUIBase_Layout::m_OutSound)
                        .Field("m_FadeAlpha", &GUIBase_Layout::m_FadeAlpha)
                        .Field("m_LayoutLayer", &GUIBase_Layout::m_LayoutLayer);

}  // namespace

// The counter is shared by all layouts and only moves on here, so each layout built this way takes
// the next number.
GUIBase_Layout::GUIBase_Layout() : m_LayoutUniqueId(ms_LayoutUniqueIdCnt++) {}

void GUIBase_Layout::Start() {
    QVGuiManager* manager = QVGuiManager::Instance();
    // Without a manager the layout is not registered, and its animation and parent pivot stay
    // unset.
    if (manager == nullptr) {
        PlatformLog::Error("GuiManager prefab is not present!");
        return;
    }
    m_GuiManager = manager;
    manager->RegisterLayout(*this);
    // Makes the next GUIUpdate run LateInit, which collects the widgets.
    m_Initialized = false;
    m_Anim = GetComponent<Animation>();
    // Only reported: PlayOwnAnim returns false without the component, and showing and hiding then
    // happen without animation.
    if (!m_Anim) PlatformLog::Error("Missing Animation component.");
    m_IsPlayingAnimation = false;
    engine::Transform* parent = GetTransform().Parent();
    // Only the direct parent is asked, so a pivot further up does not count as the parent pivot.
    m_ParentPivot = parent != nullptr ? parent->Owner().GetComponent<GUIBase_Pivot>() : nullptr;
}

void GUIBase_Layout::OnDestroy() {
    m_InAnimation.reset();
    m_OutAnimation.reset();
    m_InSound.reset();
    m_OutSound.reset();
}

// Falls back to the global instance, so a layout that is shown before its Start has stored the
// manager still reaches it.
QVGuiManager* GUIBase_Layout::Manager() const {
    if (QVGuiManager* manager = m_GuiManager.Get()) return manager;
    return QVGuiManager::Instance();
}

// Asked anew on each call instead of being stored; callers must expect null.
GUIBase_Platform* GUIBase_Layout::Platform() const {
    QVGuiManager* manager = Manager();
    return manager != nullptr ? manager->GetPlatform(*this) : nullptr;
}

// ----- Per-frame step -----

void GUIBase_Layout::GUIUpdate(float parentAlpha) {
    if (!m_Initialized) {
        LateInit();
        return;
    }
    // Comes before the visibility test, so a hidden layout takes in its new widgets too.
    if (!m_LateWidgets.empty()) InitLateWidgets();
    if (!m_IsVisible) return;
    UpdateGUIInput();
    // Fades multiply down the tree: a layout at 0.5 under a parent at 0.8 hands 0.4 to its
    // widgets.
    const float alpha = m_FadeAlpha * parentAlpha;
    // Goes by index and reads the size each time, so the walk stays valid if the list grows during
    // a widget's update.
    for (size_t i = 0; i < m_Widgets.size(); ++i) {
        if (GUIBase_Widget* widget = m_Widgets[i].Get()) widget->GUIUpdate(alpha);
    }
}

void GUIBase_Layout::LateInit() {
    m_Widgets.clear();
    for (GUIBase_Widget* widget : Owner().GetComponentsInChildren<GUIBase_Widget>(false))
        m_Widgets.emplace_back(widget);
    std::vector<Ref<GUIBase_Widget>> touchSensitive;
    // Going through the list once per layer initialises widgets in ascending layer order and sorts
    // the touch list the same way; within a layer the order of m_Widgets remains. A widget whose
    // layer lies outside 0 to MAX_LAYERS - 1 stays in m_Widgets but is not initialised.
    for (int layer = 0; layer < MAX_LAYERS; ++layer) {
        for (const Ref<GUIBase_Widget>& ref : m_Widgets) {
            GUIBase_Widget* widget = ref.Get();
            if (widget == nullptr || widget->m_GuiWidgetLayer != layer) continue;
            widget->Initialization(*this, m_LayoutScale);
            if (widget->IsTouchSensitive()) touchSensitive.push_back(ref);
        }
    }
    m_TouchSensitiveWidgets = std::move(touchSensitive);
    m_LateWidgets.clear();
    m_Initialized = true;
    // A layout shown before its first update had no widgets to show; they follow it now.
    if (m_IsVisible) ShowWidgetsOnShow();
}

// Only queues the widget; GUIUpdate of an initialised layout takes it in through InitLateWidgets.
void GUIBase_Layout::AddLateWidget(GUIBase_Widget& widget) {
    m_LateWidgets.emplace_back(&widget);
}

void GUIBase_Layout::InitLateWidgets() {
    // Taken first: an initialisation may make further widgets.
    std::vector<Ref<GUIBase_Widget>> pending = std::move(m_LateWidgets);
    m_LateWidgets.clear();
    for (const Ref<GUIBase_Widget>& ref : pending) {
        GUIBase_Widget* widget = ref.Get();
        // A widget that already has a layout is left out, and the next test drops one that is
        // listed already, so a widget queued twice enters once.
        if (widget == nullptr || widget->GetLayout() != nullptr) continue;
        if (std::find(m_Widgets.begin(), m_Widgets.end(), ref) != m_Widgets.end()) continue;
        m_Widgets.push_back(ref);
        // Listed but not initialised, the same treatment LateInit gives to a layer out of range.
        if (widget->m_GuiWidgetLayer < 0 || widget->m_GuiWidgetLayer >= MAX_LAYERS) continue;
        widget->Initialization(*this, m_LayoutScale);
        if (widget->IsTouchSensitive()) {
            // Kept in routing order: by layer, after the widgets of the same layer.
            const auto at = std::find_if(m_TouchSensitiveWidgets.begin(), m_TouchSensitiveWidgets.end(),
                                         [layer = widget->m_GuiWidgetLayer](const Ref<GUIBase_Widget>& w) {
                                             const GUIBase_Widget* other = w.Get();
                                             // Finds the first widget of a higher layer. With
                                             // layers 0, 1, 1, 3 a new widget of layer 1 goes in
                                             // before the 3; if none is higher it goes to the end.
                                             return other != nullptr && other->m_GuiWidgetLayer > layer;
                                         });
            m_TouchSensitiveWidgets.insert(at, ref);
        }
        // The layout's own show has passed already, so the widget catches up here. One without
        // m_VisibleOnLayoutShow keeps the state it has.
        if (m_IsVisible && widget->m_VisibleOnLayoutShow) widget->ShowImmediate(true, false);
    }
}

// ----- Input -----

void GUIBase_Layout::UpdateGUIInput() {
    // Controls can be switched off for this layout or for its parent pivot; the widgets themselves
    // are not changed by that.
    if (m_TouchSensitiveWidgets.empty() || !m_EnableControls) return;
    if (const GUIBase_Pivot* pivot = m_ParentPivot.Get(); pivot != nullptr && !pivot->m_ControlsEnabled)
        return;
    if (m_IsPlayingAnimation) return;

    const int touchCount = Input::TouchCount();
    if (touchCount > 0) {
        // While a finger is being followed, the others are ignored, including new ones that go
        // down.
        if (m_FingerId != -1) {
            for (int i = 0; i < touchCount; ++i) {
                const Touch touch = Input::GetTouch(i);
                if (touch.fingerId != m_FingerId) continue;
                if (touch.phase == TouchPhase::Ended) {
                    HandleGuiInputEvent(GUIBase_Widget::E_TP_CLICK_RELEASE, touch.position, false);
                    // ReleaseTouchedWidget frees the number before it calls the widget, so this
                    // reports a number that is set again afterwards, and clears it so that new
                    // touches are not blocked.
                    if (m_FingerId != -1) {
                        PlatformLog::Error("GUI error: fingerId still assigned after release: " +
                                           std::to_string(m_FingerId));
                        m_FingerId = -1;
                    }
                } else if (touch.phase == TouchPhase::Canceled) {
                    // The system took the touch away: it ends outside every widget, and the finger
                    // number is free for the next touch.
                    ReleaseTouchedWidget(false);
                }
                break;
            }
        } else {
            for (int i = 0; i < touchCount; ++i) {
                const Touch touch = Input::GetTouch(i);
                if (touch.phase != TouchPhase::Began) continue;
                // Must be set before the event: HandleGuiInputEvent puts it back to -1 when no
                // widget takes the touch, and a later assignment would leave the layout following
                // a finger nobody wants.
                m_FingerId = touch.fingerId;
                HandleGuiInputEvent(GUIBase_Widget::E_TP_CLICK_BEGIN, touch.position, false);
                break;
            }
        }
        // In a frame with touches the mouse is not read, so the widgets get their input from one
        // of the two, not from both.
        return;
    }
    const Vector3 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        HandleGuiInputEvent(GUIBase_Widget::E_TP_CLICK_BEGIN, Vector2(mouse.x, mouse.y), true);
    } else if (Input::GetMouseButtonUp(0)) {
        HandleGuiInputEvent(GUIBase_Widget::E_TP_CLICK_RELEASE, Vector2(mouse.x, mouse.y), true);
    }
}

// A begin is offered to the widgets in layer order until one accepts it; a release goes to that
// widget alone, wherever the pointer is by then. Other phases do nothing.
void GUIBase_Layout::HandleGuiInputEvent(GUIBase_Widget::E_TouchPhase touchPhase, Vector2 eventPos,
                                         bool /*mouse*/) {
    if (m_TouchSensitiveWidgets.empty()) return;
    // Input counts y from the bottom edge, the widgets from the top: on a screen 720 high, y = 700
    // becomes 20.
    const Vector2 pos(eventPos.x, static_cast<float>(Screen::Height()) - eventPos.y);
    if (touchPhase == GUIBase_Widget::E_TP_CLICK_RELEASE) {
        const GUIBase_Widget* touched = m_TouchedWidget.Get();
        // Whether the pointer is still over the widget has to be found out first, as
        // ReleaseTouchedWidget forgets which widget was touched.
        ReleaseTouchedWidget(touched != nullptr && touched->IsMouseOver(pos));
        return;
    }
    if (touchPhase != GUIBase_Widget::E_TP_CLICK_BEGIN) return;
    m_TouchedWidget = nullptr;
    // A copy: a callback may change the layout's lists.
    const std::vector<Ref<GUIBase_Widget>> candidates = m_TouchSensitiveWidgets;
    for (const Ref<GUIBase_Widget>& ref : candidates) {
        GUIBase_Widget* widget = ref.Get();
        if (widget == nullptr || !widget->IsVisible() || !widget->IsMouseOver(pos)) continue;
        // A widget that returns false lets the touch through to the next one under the pointer.
        if (widget->HandleTouchEvent(GUIBase_Widget::E_TP_CLICK_BEGIN, true)) {
            m_TouchedWidget = ref;
            m_MouseOverWidget = ref;
            return;
        }
    }
    // Nobody took it: the touch is given up for good.
    m_FingerId = -1;
    if (m_IsVisible && m_LayoutTouchDelegate) {
        // Called through a copy, so the delegate may replace or clear m_LayoutTouchDelegate while
        // it runs.
        const LayoutTouchDelegate callback = m_LayoutTouchDelegate;
        callback();
    }
}

// The fields are cleared before the widget is told, so its callback finds the layout free for a
// new touch and may hide the layout. A widget that is no longer visible gets no release.
void GUIBase_Layout::ReleaseTouchedWidget(bool inside) {
    GUIBase_Widget* touched = m_TouchedWidget.Get();
    m_TouchedWidget = nullptr;
    m_FingerId = -1;
    if (touched != nullptr && touched->IsVisible())
        touched->HandleTouchEvent(GUIBase_Widget::E_TP_CLICK_RELEASE, inside);
}

void GUIBase_Layout::ReleaseFinger(const Touch& touch) {
    if (touch.fingerId != m_FingerId) return;
    HandleGuiInputEvent(GUIBase_Widget::E_TP_CLICK_RELEASE, touch.position, false);
    // Needed when there are no touch-sensitive widgets: HandleGuiInputEvent then returns before it
    // frees the finger.
    m_FingerId = -1;
}

// ----- Show and hide -----

bool GUIBase_Layout::PlayOwnAnim(const std::shared_ptr<AnimationClip>& clip, int customIdx) {
    // False means that nothing was started and no end callback will come, so the caller must
    // finish the show or hide itself.
    Animation* animation = m_Anim.Get();
    if (animation == nullptr) {
        PlatformLog::Error("Missing Animation component.");
        return false;
    }
    GUIBase_Platform* platform = Platform();
    if (platform == nullptr) return false;
    platform->StopAnim(animation);
    animation->SetClip(clip);
    platform->PlayAnim(
        *animation, nullptr,
        [self = Ref<GUIBase_Layout>(this)](int idx) {
            // The animation can outlast the layout, hence the Ref. The index tells
            // LayoutAnimFinished which of the two animations ended.
            if (GUIBase_Layout* layout = self.Get()) layout->LayoutAnimFinished(idx);
        },
        customIdx);
    return true;
}

void GUIBase_Layout::ShowWidgetsOnShow() {
    // Every widget hears of the show, also one that keeps its own visibility and stays hidden: it
    // gets its hide callback again. Only the drawing skips widgets that did not change.
    for (const Ref<GUIBase_Widget>& ref : m_Widgets) {
        GUIBase_Widget* widget = ref.Get();
        if (widget == nullptr) continue;
        // A widget that is visible already stays so, even if its m_VisibleOnLayoutShow is false.
        widget->ShowImmediate(widget->m_VisibleOnLayoutShow || widget->IsVisible(), false);
    }
}

void GUIBase_Layout::HideWidgets(bool queued) {
    // Every widget, also one hidden already, gets its hide callback.
    for (const Ref<GUIBase_Widget>& ref : m_Widgets) {
        GUIBase_Widget* widget = ref.Get();
        if (widget == nullptr) continue;
        if (queued) {
            widget->Show(false, false);
        } else {
            widget->ShowImmediate(false, false);
        }
    }
}

void GUIBase_Layout::ShowImmediate(bool showFlag, bool playAnimAndSound) {
    QVGuiManager* manager = Manager();
    // The later request wins: a running in- or out-animation stops without its end callback, so a
    // stale out-animation cannot hide a layout shown again meanwhile.
    if (m_IsPlayingAnimation) {
        // A show that stops the out-animation puts the layout back at that animation's start: the
        // pose in which it was on view.
        const bool backToShown = showFlag && m_PlayingOutAnim;
        // A show during the out-animation passes 0, its start; the other cases, such as a hide
        // during the in-animation, pass 1.
        if (GUIBase_Platform* platform = Platform()) platform->StopAnim(m_Anim.Get(), backToShown ? 0.f : 1.f);
        m_IsPlayingAnimation = false;
    }
    m_PlayingOutAnim = false;
    if (showFlag) {
        // Set before the animation ends, since GUIUpdate skips the widgets of an invisible layout
        // and the in-animation would not be seen.
        m_IsVisible = true;
        // If the clip cannot play, the flag stays false and the layout accepts input at once.
        if (playAnimAndSound && m_InAnimation && PlayOwnAnim(m_InAnimation, GUIBase_Platform::E_SAI_INANIM))
            m_IsPlayingAnimation = true;
        if (playAnimAndSound && m_InSound && manager != nullptr) manager->PlayOneShot(m_InSound);
        ShowWidgetsOnShow();
        return;
    }
    // A touch held on the layout is forgotten (hiding its widgets cancels the touched one): a hidden
    // layout reads no input, so its release would never arrive and the layout, shown again, would
    // wait for it and ignore every new touch (a press that closes its own popup, say).
    m_TouchedWidget = nullptr;
    m_FingerId = -1;
    bool hiding = false;
    if (playAnimAndSound && m_OutAnimation && PlayOwnAnim(m_OutAnimation, GUIBase_Platform::E_SAI_OUTANIM)) {
        // m_IsVisible stays true while the out-animation runs, so the widgets are still updated;
        // LayoutAnimFinished clears it and hides them. Input is blocked meanwhile by this flag.
        m_IsPlayingAnimation = true;
        m_PlayingOutAnim = true;
        hiding = true;
    }
    if (playAnimAndSound && m_OutSound && manager != nullptr) manager->PlayOneShot(m_OutSound);
    if (!hiding) {
        // Without an out-animation (or when it cannot play) the layout goes at once.
        m_IsVisible = false;
        HideWidgets(false);
    }
}

// Completes what ShowImmediate began. After an in-animation only the input block is lifted,
// because the widgets were shown at its start; after an out-animation the widgets are hidden now.
void GUIBase_Layout::LayoutAnimFinished(int idx) {
    if (idx == GUIBase_Platform::E_SAI_OUTANIM) {
        m_PlayingOutAnim = false;
        m_IsVisible = false;
        m_IsPlayingAnimation = false;
        HideWidgets(true);
    } else if (idx == GUIBase_Platform::E_SAI_INANIM) {
        m_IsPlayingAnimation = false;
    }
}

// ----- Look-ups and forwarding -----

GUIBase_Widget* GUIBase_Layout::GetWidget(const std::string& wName, bool reportError) const {
    // The first match in list order wins when names repeat. The list is filled by LateInit, so
    // nothing is found before the first GUIUpdate.
    for (const Ref<GUIBase_Widget>& ref : m_Widgets) {
        GUIBase_Widget* widget = ref.Get();
        if (widget != nullptr && widget->Name() == wName) return widget;
    }
    if (reportError) PlatformLog::Error("Cant find '" + wName + "' in layout '" + Name() + "' ");
    return nullptr;
}

// Widgets are handed the scale when they are initialised, and this call does not pass a new one
// on, so it belongs before the first GUIUpdate. scaleX must not be 0, as the conversions below
// divide by it.
void GUIBase_Layout::SetPlatformSize(int width, int height, float scaleX, float scaleY) {
    m_PlatformSize = Vector2(static_cast<float>(width), static_cast<float>(height));
    m_LayoutScale = Vector2(scaleX, scaleY);
}

Vector2 GUIBase_Layout::ScreenPosToLayoutSpace(Vector2 pos) const {
    // With a scale of 2 and a platform 600 high, (300, 100) becomes (150, 500): x is divided by
    // the scale, y is mirrored.
    return Vector2(pos.x / m_LayoutScale.x, m_PlatformSize.y - pos.y);
}

Vector2 GUIBase_Layout::ScreenDeltaToLayoutSpace(Vector2 offset) const {
    return Vector2(offset.x / m_LayoutScale.x, offset.y);
}

void GUIBase_Layout::PlayAnim(Animation& animation, GUIBase_Widget* widget,
                              AnimFinishedDelegate finishDelegate, int customIdx) {
    // Without a platform nothing plays and finishDelegate is not called, so a caller must not rely
    // on it to go on.
    if (GUIBase_Platform* platform = Platform())
        platform->PlayAnim(animation, widget, std::move(finishDelegate), customIdx);
}

void GUIBase_Layout::StopAnim(Animation* animation) {
    if (GUIBase_Platform* platform = Platform()) platform->StopAnim(animation);
}

void GUIBase_Layout::PlayAnimClip(const std::shared_ptr<AnimationClip>& clip) {
    Animation* animation = m_Anim.Get();
    if (animation == nullptr) {
        PlatformLog::Error("Missing Animation component.");
        return;
    }
    animation->SetClip(clip);
    // Plays on the component that the in- and out-animations use, but without a delegate and
    // without setting m_IsPlayingAnimation, so input stays open and LayoutAnimFinished is not
    // called for it.
    PlayAnim(*animation, nullptr, nullptr, -1);
}

void GUIBase_Layout::StopCurrentAnimClip() {
    StopAnim(m_Anim.Get());
}

GUIBase_Pivot* GUIBase_Layout::GetParentPivot() const {
    return m_ParentPivot.Get();
}

float GUIBase_Layout::GetFadeAlpha(bool /*recursive*/) const {
    // The parents are included whatever the argument: 0.5 here under a pivot of 0.8 with nothing
    // above it gives 0.4.
    return m_FadeAlpha * GetParentFadeAlpha();
}

float GUIBase_Layout::GetParentFadeAlpha() const {
    // The pivot adds the fade of its own parents in turn; without a pivot, 1 leaves the product
    // unchanged.
    if (const GUIBase_Pivot* pivot = m_ParentPivot.Get())
        return pivot->m_FadeAlpha * pivot->GetParentFadeAlpha();
    return 1.f;
}

}  // namespace game
