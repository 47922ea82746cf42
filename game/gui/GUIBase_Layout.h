#pragma once
// The unit the GUI manager registers, shows, hides and updates each frame: a layout holds the
// widgets beneath it, initialises them by widget layer (0 to 9) on its first update, and routes one
// finger's touches to its touch-sensitive widgets (ascending layer, then sub-tree order; the first
// that accepts takes the touch). Layout states: hidden, showing (in-animation playing, input off),
// shown, hiding (out-animation playing, input off, still visible), hidden.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class GUIBase_Pivot;
class GUIBase_Platform;
class QVGuiManager;

class GUIBase_Layout final : public Component {
public:
    enum E_FocusChangeDir : int { E_FCD_RIGHT = 0, E_FCD_LEFT = 1, E_FCD_UP = 2, E_FCD_DOWN = 3 };
    // Called when a touch begins on the visible layout and no widget accepts it.
    using LayoutTouchDelegate = std::function<void()>;
    // Keyboard focus: (current focus id, direction) -> new focus id. Accepted and not used.
    using FocusDelegate = std::function<int(int focusId, E_FocusChangeDir dir)>;
    using AnimFinishedDelegate = GUIBase_Widget::AnimFinishedDelegate;

    static constexpr int MAX_LAYERS = 10;

    GUIBase_Layout();

    // ----- Fields set in the scene -----
    std::shared_ptr<AnimationClip> m_InAnimation;   // optional
    std::shared_ptr<AnimationClip> m_OutAnimation;  // optional
    std::shared_ptr<AudioClip> m_InSound;           // optional
    std::shared_ptr<AudioClip> m_OutSound;          // optional
    // Multiplies the alpha of all its widgets.
    float m_FadeAlpha = 1.f;
    // Orders layouts on screen: render queue index = widget layer + this x 10.
    int m_LayoutLayer = 0;

    // ----- Entry points -----
    // Registers with the manager (none: "GuiManager prefab is not present!"), finds its animation
    // component (missing: "Missing Animation component.") and parent pivot.
    void Start() override;
    void OnDestroy() override;

    // The per-frame step (from the manager, with the pivot chain's fade): late initialisation on the
    // first call and nothing else; then, while visible, input and the widgets' layout pass.
    void GUIUpdate(float parentAlpha);
    // Initialises the widgets layer by layer and collects the touch-sensitive ones.
    void LateInit();
    // A widget that started under this layout after its late initialisation (a list's copy, a
    // cloned tile); it is initialised at the start of the layout's next per-frame step, when every
    // behaviour of its object has registered.
    void AddLateWidget(GUIBase_Widget& widget);
    // Reads touches (or the mouse when there is none) and routes them.
    void UpdateGUIInput();
    // Routes one begin or release; eventPos in input pixels (y up from the bottom edge).
    void HandleGuiInputEvent(GUIBase_Widget::E_TouchPhase touchPhase, Vector2 eventPos, bool mouse);
    // Shows or hides now; with playAnimAndSound the in/out animation and sound play (hiding with an
    // out-animation keeps the layout visible until it ends).
    void ShowImmediate(bool showFlag, bool playAnimAndSound);
    // Completion callback of the layout's own animations.
    void LayoutAnimFinished(int idx);
    // First widget of the layout with that object name; null otherwise (also before late
    // initialisation). With reportError: "Cant find '" + name + "' in layout '" + layout + "' ".
    GUIBase_Widget* GetWidget(const std::string& wName, bool reportError = true) const;

    void EnableControls(bool on) { m_EnableControls = on; }
    bool IsControlEnabled() const { return m_EnableControls; }
    bool IsVisible() const { return m_IsVisible; }
    bool IsInitialized() const { return m_Initialized; }
    bool IsPlayingAnimation() const { return m_IsPlayingAnimation; }
    int GetUniqueId() const { return m_LayoutUniqueId; }
    bool FingerIdInUse(int fingerId) const { return fingerId == m_FingerId; }
    int GetFingerId() const { return m_FingerId; }
    // Ends the tracked touch on request of other code.
    void ReleaseFinger(const Touch& touch);
    // Design size and the platform's scale factors.
    void SetPlatformSize(int width, int height, float scaleX, float scaleY);
    Vector2 GetPlatformSize() const { return m_PlatformSize; }
    Vector2 GetLayoutScale() const { return m_LayoutScale; }
    // (pos.x / scale x, design height - pos.y) and (offset.x / scale x, offset.y).
    Vector2 ScreenPosToLayoutSpace(Vector2 pos) const;
    Vector2 ScreenDeltaToLayoutSpace(Vector2 offset) const;
    // Forwarded to the layout's platform.
    void PlayAnim(Animation& animation, GUIBase_Widget* widget, AnimFinishedDelegate finishDelegate,
                  int customIdx);
    void StopAnim(Animation* animation);
    // Plays a clip on the layout's own animation component without callback; stops it.
    void PlayAnimClip(const std::shared_ptr<AnimationClip>& clip);
    void StopCurrentAnimClip();
    void RegisterLayoutTouchDelegate(LayoutTouchDelegate d) { m_LayoutTouchDelegate = std::move(d); }
    void RegisterFocusDelegate(FocusDelegate) {}
    // Visible (hidden) and no animation playing.
    bool ShowDone() const { return m_IsVisible && !m_IsPlayingAnimation; }
    bool HideDone() const { return !m_IsVisible && !m_IsPlayingAnimation; }
    // Fade products (the argument is not used).
    float GetFadeAlpha(bool recursive) const;
    float GetParentFadeAlpha() const;

    const std::vector<Ref<GUIBase_Widget>>& Widgets() const { return m_Widgets; }
    const std::vector<Ref<GUIBase_Widget>>& TouchSensitiveWidgets() const { return m_TouchSensitiveWidgets; }
    GUIBase_Widget* GetTouchedWidget() const { return m_TouchedWidget.Get(); }
    GUIBase_Widget* GetMouseOverWidget() const { return m_MouseOverWidget.Get(); }
    GUIBase_Pivot* GetParentPivot() const;
    Animation* GetAnim() const { return m_Anim.Get(); }

private:
    GUIBase_Platform* Platform() const;
    QVGuiManager* Manager() const;
    void ShowWidgetsOnShow();
    void InitLateWidgets();
    // Hides every widget, at once or through the manager's queue.
    void HideWidgets(bool queued);
    // Ends the tracked touch: the touched widget (when still visible) gets its release, inside or
    // outside; the finger is freed.
    void ReleaseTouchedWidget(bool inside);
    // Stops the own animation and plays the clip on it through the platform, calling
    // LayoutAnimFinished; false when that cannot be done (logged).
    bool PlayOwnAnim(const std::shared_ptr<AnimationClip>& clip, int customIdx);

    Ref<Animation> m_Anim;
    std::vector<Ref<GUIBase_Widget>> m_Widgets;
    std::vector<Ref<GUIBase_Widget>> m_TouchSensitiveWidgets;
    std::vector<Ref<GUIBase_Widget>> m_LateWidgets;
    Ref<GUIBase_Widget> m_TouchedWidget;
    Vector2 m_PlatformSize = Vector2::Zero();
    Ref<GUIBase_Pivot> m_ParentPivot;
    Ref<GUIBase_Widget> m_MouseOverWidget;
    LayoutTouchDelegate m_LayoutTouchDelegate;
    static inline int ms_LayoutUniqueIdCnt = 1;
    Vector2 m_LayoutScale = Vector2::One();
    bool m_IsVisible = false;
    bool m_IsPlayingAnimation = false;
    bool m_PlayingOutAnim = false;  // the running animation is the out-animation
    bool m_Initialized = false;
    Ref<QVGuiManager> m_GuiManager;
    int m_FingerId = -1;
    bool m_EnableControls = true;
    int m_LayoutUniqueId = 0;
};

}  // namespace game
