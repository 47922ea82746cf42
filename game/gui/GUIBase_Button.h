#pragma once
// The button of the own GUI: a touchable sprite with a look per state (idle, disabled, mouse-over,
// pressed), a label per state, sounds, looping animations, and touch, release and cancel delegates.
// It is the behaviour of the GUIBase_Widget on its object and that widget's per-frame update. As a
// child button it drives a compound widget (slider, enum, switch, pop-up) through m_ParentWidget.
//
// States change only through ChangeButtonState, each change running out, in and loop within the
// call. Hiding the button resets it to no state and fires its cancel delegates (the release delegate
// with false, then CancelDelegate2) whether or not a touch was pending; showing it forgets any
// pending touch and refreshes its look.
//
// A touch that began on an enabled button and ends outside it counts as a release: the release
// delegate receives true and ReleaseDelegate2 fires (callers such as the HUD's hold-to-act buttons
// rely on that pairing of every touch with a release). Whether the finger was over the button when
// it lifted is kept apart: IsReleaseInside(), which the menu screens test so that they act only on a
// release over the button.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Sprite;
class GUIBase_Widget;

class GUIBase_Button : public GUIBase_Callback {
public:
    enum E_ButtonState : int {
        E_BS_NONE = -1,
        E_BS_IDLE = 0,
        E_BS_DISABLED = 1,
        E_BS_MOUSE_OVER = 2,
        E_BS_BUTTON_DOWN = 3,
        E_BS_LAST_IDX = 4,
    };
    enum E_ButtonSubstate : int { E_BSS_IN = 0, E_BSS_LOOP = 1, E_BSS_OUT = 2 };

    // The texture rectangle of one state's look (fractions of the texture, v up from the bottom).
    struct S_SpriteUV {
        bool m_IsReady = false;
        Vector2 m_LowerLeftUV = Vector2::Zero();
        Vector2 m_UvDimensions = Vector2::Zero();
    };

    // Each held as one reference; registering replaces the previous one.
    using TouchDelegate = std::function<void()>;
    using TouchDelegate2 = std::function<void(GUIBase_Widget* widget)>;
    using ReleaseDelegate = std::function<void(bool inside)>;  // true: release, false: cancel
    using ReleaseDelegate2 = std::function<void(GUIBase_Widget* widget)>;
    using CancelDelegate2 = std::function<void(GUIBase_Widget* widget)>;

    // ----- Set in the scene -----
    bool initStateDisabled = false;
    // Scale of the touch rectangle about the widget's centre.
    float m_TouchableAreaWidthScale = 1.f;
    float m_TouchableAreaHeightScale = 1.f;
    std::shared_ptr<AnimationClip> idleAnimationLoop;
    Ref<GUIBase_Widget> idleLabel;
    Ref<GUIBase_Sprite> disabledSprite;
    std::shared_ptr<AnimationClip> disabledAnimationLoop;
    Ref<GUIBase_Widget> disabledLabel;
    std::shared_ptr<AudioClip> disabledSound;  // played when a disabled button is touched
    Ref<GUIBase_Sprite> mouseOverSprite;
    std::shared_ptr<AnimationClip> mouseOverAnimationLoop;
    std::shared_ptr<AudioClip> mouseOverSoundIn;
    Ref<GUIBase_Widget> mouseOverLabel;
    Ref<GUIBase_Sprite> buttonDownSprite;
    std::shared_ptr<AnimationClip> buttonDownAnimationLoop;
    std::shared_ptr<AudioClip> buttonDownSoundIn;
    std::shared_ptr<AudioClip> buttonDownSoundOut;
    Ref<GUIBase_Widget> buttonDownLabel;
    // The compound widget this button drives, and the value it passes when pressed; may be empty.
    Ref<GUIBase_Callback> m_ParentWidget;
    float m_ValueChangedInParent = 0.f;
    std::string inputButton;  // not read by the button
    // Dim the idle label to half while disabled (when there is no disabled label).
    bool autoColorLabels = false;
    // Shown pressed; with stayDown it stays so after a release, like a toggle.
    bool isDown = false;
    bool stayDown = false;

    // ----- Entry points -----
    // Becomes the widget's callback and per-frame update; disabled = initStateDisabled.
    void Start() override;
    bool Callback(E_CallbackType type) override;
    void GetTouchAreaScale(float& scaleWidth, float& scaleHeight) override;

    // ----- Delegates (replace the previous one; empty clears) -----
    void RegisterTouchDelegate(TouchDelegate d) { m_TouchDelegate = std::move(d); }
    void RegisterTouchDelegate2(TouchDelegate2 d) { m_TouchDelegate2 = std::move(d); }
    void RegisterReleaseDelegate(ReleaseDelegate d) { m_ReleaseDelegate = std::move(d); }
    void RegisterReleaseDelegate2(ReleaseDelegate2 d) { m_ReleaseDelegate2 = std::move(d); }
    void RegisterCancelDelegate2(CancelDelegate2 d) { m_CancelDelegate2 = std::move(d); }

    // ----- State -----
    void SetDisabled(bool disabled);
    bool IsDisabled() const { return m_Disabled; }
    void ForceDownStatus(bool down);
    void ForceHighlight(bool highlight);
    // The caption as a text id (every state label that is a GUIBase_Label takes it) or a literal.
    void SetNewText(int id);
    void SetNewText(const std::string& text);
    // The database text of the caption id when it is not 0, else the literal.
    std::string GetText() const;
    // The widget on the same object (looked up when the button has not started yet).
    GUIBase_Widget* Widget() const;
    // The last release of a touch on the button ended over it (a keyboard release counts as over).
    bool IsReleaseInside() const { return m_ReleasedInside; }
    bool WasTouched() const { return m_WasTouched; }
    E_ButtonState CurrentState() const { return m_CurrentState; }
    const S_SpriteUV& SpriteUV(E_ButtonState state) const { return m_UsedSpritesUV[static_cast<size_t>(state)]; }
    GUIBase_Widget* StateLabel(E_ButtonState state) const;

    // Refreshes the look from the flags (only while the widget is visible).
    void ForceUpdateButtonVisualState();
    void ChangeButtonState(E_ButtonState s);
    // One substate step (also the widget's per-frame update).
    void UpdateButton();

private:
    void CustomInit();
    void SetUV(E_ButtonState state, const GUIBase_Widget* widget);
    // A widget counts as a state label only when it carries a label or a sprite.
    static GUIBase_Widget* AsLabel(GUIBase_Widget* widget);
    void SwitchSprite(E_ButtonState to, E_ButtonState from);
    void ReleaseParent();
    void FireRelease();
    void FireCancel();
    std::shared_ptr<AnimationClip> LoopClip(E_ButtonState state) const;
    static void PlaySound(const std::shared_ptr<AudioClip>& clip);

    Ref<GUIBase_Widget> m_Widget;
    Ref<Animation> m_Anim;
    bool m_WasTouched = false;
    bool m_ReleasedInside = false;
    std::array<S_SpriteUV, E_BS_LAST_IDX> m_UsedSpritesUV{};
    std::array<Ref<GUIBase_Widget>, E_BS_LAST_IDX> m_Labels{};
    TouchDelegate m_TouchDelegate;
    TouchDelegate2 m_TouchDelegate2;
    ReleaseDelegate m_ReleaseDelegate;
    ReleaseDelegate2 m_ReleaseDelegate2;
    CancelDelegate2 m_CancelDelegate2;
    E_ButtonState m_CurrentState = E_BS_NONE;
    E_ButtonState m_NextState = E_BS_NONE;
    E_ButtonState m_PrevState = E_BS_NONE;
    E_ButtonSubstate m_Substate = E_BSS_LOOP;
    std::string m_Text;
    int m_TextID = 0;
    bool m_ForceHighlight = false;
    bool m_Disabled = false;
};

}  // namespace game
