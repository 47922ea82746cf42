/*
 * Drives a button as a small state machine whose states can have their own sprite, label and loop
 * animation. Start registers with the widget, whose events arrive in Callback; E_CT_INIT makes
 * CustomInit fill the sprite and label tables that later changes read. Touches and the Force
 * methods set flags, and ForceUpdateButtonVisualState picks a state from them. ChangeButtonState
 * then runs the out and in phases through UpdateButton, with SwitchSprite changing picture and
 * label. Touch, release and cancel delegates report the outcome to the button's user.
 */
#include "game/gui/GUIBase_Button.h"

#include "game/foundation/DebugUtils.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVGuiSprite.h"
#include "game/gui/TextDatabase.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Button>("GUIBase_Button")
                        .Field("initStateDisabled", &GUIBase_Button::initStateDisabled)
                        .Field("m_TouchableAreaWidthScale", &GUIBase_Button::m_TouchableAreaWidthScale)
                        .Field("m_TouchableAreaHeightScale", &GUIBase_Button::m_TouchableAreaHeightScale)
                        .Field("idleAnimationLoop", &GUIBase_Button::idleAnimationLoop)
                        .Field("idleLabel", &GUIBase_Button::idleLabel)
                        .Field("disabledSprite", &GUIBase_Button::disabledSprite)
                        .Field("disabledAnimationLoop", &GUIBase_Button::disabledAnimationLoop)
                        .Field("disabledLabel", &GUIBase_Button::disabledLabel)
                        .Field("disabledSound", &GUIBase_Button::disabledSound)
                        .Field("mouseOverSprite", &GUIBase_Button::mouseOverSprite)
                        .Field("mouseOverAnimationLoop", &GUIBase_Button::mouseOverAnimationLoop)
                        .Field("mouseOverSoundIn", &GUIBase_Button::mouseOverSoundIn)
                        .Field("mouseOverLabel", &GUIBase_Button::mouseOverLabel)
                        .Field("buttonDownSprite", &GUIBase_Button::buttonDownSprite)
                        .Field("buttonDownAnimationLoop", &GUIBase_Button::buttonDownAnimationLoop)
                        .Field("buttonDownSoundIn", &GUIBase_Button::buttonDownSoundIn)
                        .Field("buttonDownSoundOut", &GUIBase_Button::buttonDownSoundOut)
                        .Field("buttonDownLabel", &GUIBase_Button::buttonDownLabel)
                        .Field("m_ParentWidget", &GUIBase_Button::m_ParentWidget)
                        .Field("m_ValueChangedInParent", &GUIBase_Button::m_ValueChangedInParent)
                        .Field("inputButton", &GUIBase_Button::inputButton)
                        .Field("autoColorLabels", &GUIBase_Button::autoColorLabels)
                        .Field("isDown", &GUIBase_Button::isDown)
                        .Field("stayDown", &GUIBase_Button::stayDown);

// The idle label's fade while an auto-coloured button is disabled.
constexpr float kDisabledLabelAlpha = 0.5f;

}  // namespace

// ----- Set-up -----

void GUIBase_Button::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Button::Start(): no GUIBase_Widget on " + DebugUtils::GetFullName(&Owner()) +
                             "; the button stays inert");
        return;
    }
    m_Widget = widget;
    m_Anim = GetComponent<Animation>();
    // Asks only for events the button has a use for: without a buttonDownSprite no touch end is
    // registered, and without a mouseOverSprite no hover events.
    int kinds = E_CT_INIT | E_CT_SHOW | E_CT_HIDE | E_CT_ON_TOUCH_BEGIN;
    if (buttonDownSprite) kinds |= E_CT_ON_TOUCH_END;
    if (mouseOverSprite) kinds |= E_CT_ON_MOUSEOVER_BEGIN | E_CT_ON_MOUSEOVER_END;
    widget->RegisterCallback(this, kinds);
    widget->RegisterUpdateDelegate([self = Ref<GUIBase_Button>(this)] {
        if (GUIBase_Button* button = self.Get()) button->UpdateButton();
    });
    // Assigned directly, without a redraw; the state is drawn when E_CT_SHOW next calls
    // ForceUpdateButtonVisualState.
    m_Disabled = initStateDisabled;
}

GUIBase_Widget* GUIBase_Button::Widget() const {
    if (GUIBase_Widget* widget = m_Widget.Get()) return widget;
    return GetComponent<GUIBase_Widget>();
}

GUIBase_Widget* GUIBase_Button::StateLabel(E_ButtonState state) const {
    if (state < 0 || state >= E_BS_LAST_IDX) return nullptr;
    return m_Labels[static_cast<size_t>(state)].Get();
}

// A state's label may be a text label or a sprite; any other widget counts as none, and
// SwitchSprite then falls back to the idle label.
GUIBase_Widget* GUIBase_Button::AsLabel(GUIBase_Widget* widget) {
    if (widget == nullptr) return nullptr;
    if (widget->GetComponent<GUIBase_Label>() == nullptr && widget->GetComponent<GUIBase_Sprite>() == nullptr)
        return nullptr;
    return widget;
}

void GUIBase_Button::SetUV(E_ButtonState state, const GUIBase_Widget* widget) {
    if (widget == nullptr) return;
    S_SpriteUV& uv = m_UsedSpritesUV[static_cast<size_t>(state)];
    uv.m_IsReady = true;
    // The widget's position is measured from the top of the texture and the UV from the bottom, so
    // y is flipped: position 0.25 with height 0.25 gives 1 - 0.5 = 0.5.
    uv.m_LowerLeftUV = Vector2(widget->m_InTexPos.x, 1.f - (widget->m_InTexPos.y + widget->m_InTexSize.y));
    uv.m_UvDimensions = widget->m_InTexSize;
}

void GUIBase_Button::CustomInit() {
    m_UsedSpritesUV.fill(S_SpriteUV{});
    m_Labels.fill(nullptr);
    SetUV(E_BS_IDLE, m_Widget.Get());
    m_Labels[E_BS_IDLE] = AsLabel(idleLabel.Get());
    const struct {
        E_ButtonState state;
        const Ref<GUIBase_Sprite>& sprite;
        const Ref<GUIBase_Widget>& label;
    } others[] = {
        {E_BS_DISABLED, disabledSprite, disabledLabel},
        {E_BS_MOUSE_OVER, mouseOverSprite, mouseOverLabel},
        {E_BS_BUTTON_DOWN, buttonDownSprite, buttonDownLabel},
    };
    for (const auto& other : others) {
        const GUIBase_Sprite* sprite = other.sprite.Get();
        // A state without its own sprite gets no label either; its table entry stays unready, so
        // SwitchSprite leaves the picture as it was and shows the idle label.
        if (sprite == nullptr) continue;
        SetUV(other.state, sprite->Widget());
        m_Labels[static_cast<size_t>(other.state)] = AsLabel(other.label.Get());
    }
}

void GUIBase_Button::GetTouchAreaScale(float& scaleWidth, float& scaleHeight) {
    scaleWidth = m_TouchableAreaWidthScale;
    scaleHeight = m_TouchableAreaHeightScale;
}

// ----- State -----

void GUIBase_Button::SetDisabled(bool disabled) {
    if (disabled == m_Disabled) return;
    m_Disabled = disabled;
    // Fading the idle label stands in for a disabled label, so it is skipped when the button has
    // one; enabling sets the fade back to 1.
    if (autoColorLabels && !disabledLabel && idleLabel)
        idleLabel->m_FadeAlpha = disabled ? kDisabledLabelAlpha : 1.f;
    ForceUpdateButtonVisualState();
}

void GUIBase_Button::ForceDownStatus(bool down) {
    if (down == isDown) return;
    isDown = down;
    ForceUpdateButtonVisualState();
}

void GUIBase_Button::ForceHighlight(bool highlight) {
    if (highlight == m_ForceHighlight) return;
    m_ForceHighlight = highlight;
    ForceUpdateButtonVisualState();
}

// An id and a literal text exclude each other: this clears the text, and the other overload sets
// the id to 0, which GetText takes to mean the literal. The labels reached are those in m_Labels,
// which CustomInit fills.
void GUIBase_Button::SetNewText(int id) {
    m_TextID = id;
    m_Text.clear();
    for (const Ref<GUIBase_Widget>& ref : m_Labels) {
        GUIBase_Widget* widget = ref.Get();
        GUIBase_Label* label = widget != nullptr ? widget->GetComponent<GUIBase_Label>() : nullptr;
        // Sprites used as labels have no GUIBase_Label and are skipped, as is a label that already
        // has this id.
        if (label == nullptr || label->m_TextID == id) continue;
        label->Clear();
        label->SetNewText(id);
    }
}

void GUIBase_Button::SetNewText(const std::string& text) {
    m_Text = text;
    m_TextID = 0;
    for (const Ref<GUIBase_Widget>& ref : m_Labels) {
        GUIBase_Widget* widget = ref.Get();
        if (GUIBase_Label* label = widget != nullptr ? widget->GetComponent<GUIBase_Label>() : nullptr)
            label->SetNewText(text);
    }
}

std::string GUIBase_Button::GetText() const {
    if (m_TextID != 0) {
        if (const TextDatabase* texts = TextDatabase::GetInstance()) return texts->Item(m_TextID);
    }
    return m_Text;
}

// The order of the tests is the priority: a disabled button shows as disabled even when down or
// highlighted, and being down wins over the highlight. Nothing changes while the widget is hidden,
// so E_CT_SHOW repeats this call.
void GUIBase_Button::ForceUpdateButtonVisualState() {
    const GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || !widget->IsVisible()) return;
    if (m_Disabled) {
        ChangeButtonState(E_BS_DISABLED);
    } else if (isDown) {
        ChangeButtonState(E_BS_BUTTON_DOWN);
    } else if (m_ForceHighlight) {
        ChangeButtonState(E_BS_MOUSE_OVER);
    } else {
        ChangeButtonState(E_BS_IDLE);
    }
}

std::shared_ptr<AnimationClip> GUIBase_Button::LoopClip(E_ButtonState state) const {
    switch (state) {
        case E_BS_IDLE:
            return idleAnimationLoop;
        case E_BS_DISABLED:
            return disabledAnimationLoop;
        case E_BS_MOUSE_OVER:
            return mouseOverAnimationLoop;
        case E_BS_BUTTON_DOWN:
            return buttonDownAnimationLoop;
        default:
            return nullptr;
    }
}

void GUIBase_Button::ChangeButtonState(E_ButtonState s) {
    GUIBase_Widget* widget = m_Widget.Get();
    // Used on hiding: the state is dropped without an out phase or sound, so the next change
    // starts at the in phase.
    if (s == E_BS_NONE) {
        m_CurrentState = E_BS_NONE;
        m_Substate = E_BSS_LOOP;
        if (widget != nullptr && m_Anim) widget->StopAnim(m_Anim.Get());
        return;
    }
    // Asking for the current state changes nothing, so its sound and animation do not restart.
    if (s == m_CurrentState) return;
    // From idle to down, the first UpdateButton call leaves idle, swaps the sprite and makes down
    // current, and the second plays the down sound and starts its loop: two of the four steps
    // allowed. From E_BS_NONE there is nothing to leave, so the sprite is swapped here and one
    // step is enough.
    if (m_CurrentState != E_BS_NONE) {
        m_Substate = E_BSS_OUT;
        m_NextState = s;
    } else {
        SwitchSprite(s, E_BS_NONE);
        m_CurrentState = s;
        m_Substate = E_BSS_IN;
    }
    // Out, in and loop complete within the call; the bound only guards against a state that never
    // settles.
    for (int step = 0; step < 4 && m_Substate != E_BSS_LOOP; ++step) UpdateButton();
}

void GUIBase_Button::UpdateButton() {
    if (m_CurrentState == E_BS_NONE) return;
    GUIBase_Widget* widget = m_Widget.Get();
    // Taken from the state on entry, so the out phase stops the old state's loop and the in phase
    // starts the new one's.
    const std::shared_ptr<AnimationClip> loop = LoopClip(m_CurrentState);
    std::shared_ptr<AudioClip> soundIn;
    std::shared_ptr<AudioClip> soundOut;
    if (m_CurrentState == E_BS_MOUSE_OVER) soundIn = mouseOverSoundIn;
    if (m_CurrentState == E_BS_BUTTON_DOWN) {
        soundIn = buttonDownSoundIn;
        soundOut = buttonDownSoundOut;
    }
    switch (m_Substate) {
        case E_BSS_OUT:
            if (loop && widget != nullptr && m_Anim) widget->StopAnim(m_Anim.Get());
            PlaySound(soundOut);
            SwitchSprite(m_NextState, m_CurrentState);
            m_Substate = E_BSS_IN;
            m_PrevState = m_CurrentState;
            m_CurrentState = m_NextState;
            break;
        case E_BSS_IN:
            // No entry sound straight after a press: going from down to hover plays the down
            // state's out sound but not the hover sound.
            if (m_PrevState != E_BS_BUTTON_DOWN) PlaySound(soundIn);
            m_Substate = E_BSS_LOOP;
            if (loop && widget != nullptr) {
                if (Animation* anim = m_Anim.Get()) {
                    anim->SetClip(loop);
                    widget->StopAnim(anim);
                    widget->PlayAnim(*anim, widget, nullptr, GUIBase_Platform::E_SAI_BUTTONANIM);
                }
            }
            break;
        case E_BSS_LOOP:
            break;
    }
}

void GUIBase_Button::SwitchSprite(E_ButtonState to, E_ButtonState from) {
    GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || to < 0 || to >= E_BS_LAST_IDX) return;
    const S_SpriteUV& uv = m_UsedSpritesUV[static_cast<size_t>(to)];
    if (uv.m_IsReady && widget->ReservedSpritesSize() > 0) {
        if (QVGuiSprite* sprite = widget->GetSprite(0)) {
            sprite->SetLowerLeftUV(uv.m_LowerLeftUV);
            sprite->SetUvDimensions(uv.m_UvDimensions);
        }
    }
    // Hidden before the new label is shown, because both may be the idle label: going from idle to
    // a state without a label hides it and shows it again. In the other order it would end up
    // hidden.
    if (from >= 0 && from < E_BS_LAST_IDX) {
        if (GUIBase_Widget* previous = m_Labels[static_cast<size_t>(from)].Get()) previous->ShowImmediate(false, true);
    }
    GUIBase_Widget* label = m_Labels[static_cast<size_t>(to)].Get();
    if (label == nullptr) label = m_Labels[E_BS_IDLE].Get();
    if (label != nullptr) label->ShowImmediate(widget->IsVisible(), true);
}

void GUIBase_Button::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->PlayOneShot(clip);
}

// ----- Events -----

void GUIBase_Button::ReleaseParent() {
    ForceUpdateButtonVisualState();
    if (GUIBase_Callback* parent = m_ParentWidget.Get()) parent->ChildButtonReleased();
}

// Runs for releases inside and outside alike, passing true in both cases; m_ReleasedInside, set
// beforehand, tells them apart.
void GUIBase_Button::FireRelease() {
    // Copies: a delegate may register another one while it runs.
    if (const ReleaseDelegate release = m_ReleaseDelegate) release(true);
    // Read after the first delegate has run, so one that the first delegate registers here is
    // called in the same release.
    if (const ReleaseDelegate2 release2 = m_ReleaseDelegate2) release2(m_Widget.Get());
}

void GUIBase_Button::FireCancel() {
    if (const ReleaseDelegate release = m_ReleaseDelegate) release(false);
    if (const CancelDelegate2 cancel = m_CancelDelegate2) cancel(m_Widget.Get());
}

bool GUIBase_Button::Callback(E_CallbackType type) {
    switch (type) {
        case E_CT_INIT:
            CustomInit();
            return true;
        case E_CT_SHOW:
            ForceUpdateButtonVisualState();
            m_WasTouched = false;
            return true;
        case E_CT_HIDE:
            ChangeButtonState(E_BS_NONE);
            if (!stayDown) isDown = false;
            m_WasTouched = false;
            // Sent at every hide, pressed or not, so cancel delegates must allow for a call with
            // no touch before it.
            FireCancel();
            return true;
        default:
            break;
    }
    // Set-up, show and hide are handled above so that they still work while disabled. Refusing a
    // touch is the one case that returns false.
    if (m_Disabled) {
        if (type == E_CT_ON_TOUCH_BEGIN) {
            PlaySound(disabledSound);
            return false;
        }
        ReleaseParent();
        return true;
    }
    switch (type) {
        case E_CT_ON_TOUCH_BEGIN:
            m_WasTouched = true;
            // With stayDown the button latches: isDown stays set after the release, so the redraw
            // at touch end picks the down state again.
            if (stayDown) isDown = true;
            if (GUIBase_Callback* parent = m_ParentWidget.Get()) parent->ChildButtonPressed(m_ValueChangedInParent);
            if (buttonDownSprite) {
                ChangeButtonState(E_BS_BUTTON_DOWN);
            } else {
                PlaySound(buttonDownSoundIn);
            }
            if (const TouchDelegate touch = m_TouchDelegate) touch();
            if (const TouchDelegate2 touch2 = m_TouchDelegate2) touch2(m_Widget.Get());
            return true;
        case E_CT_ON_TOUCH_END:
            if (!stayDown) isDown = false;
            // An end without a begin of its own is ignored; clearing the flag before the delegates
            // run keeps one touch from firing twice.
            if (!m_WasTouched) return true;
            m_WasTouched = false;
            m_ReleasedInside = true;
            ForceUpdateButtonVisualState();
            FireRelease();
            return true;
        case E_CT_ON_TOUCH_END_OUTSIDE:
            if (!stayDown) isDown = false;
            if (m_WasTouched) {
                m_WasTouched = false;
                m_ReleasedInside = false;
                FireRelease();
            } else {
                // A release outside with no touch begun here is reported as a cancel.
                FireCancel();
            }
            ReleaseParent();
            return true;
        case E_CT_ON_TOUCH_END_KEYBOARD:
            isDown = isDown && stayDown;
            ForceUpdateButtonVisualState();
            if (m_WasTouched) {
                m_WasTouched = false;
                m_ReleasedInside = true;
                FireRelease();
            }
            return true;
        case E_CT_ON_MOUSEOVER_BEGIN:
            // A button that is down keeps its down look under the pointer.
            if (mouseOverSprite && !isDown) ChangeButtonState(E_BS_MOUSE_OVER);
            return true;
        case E_CT_ON_MOUSEOVER_END:
            // Leaving does not assume idle: a down or highlighted button returns to the state its
            // flags call for.
            ForceUpdateButtonVisualState();
            return true;
        default:
            ReleaseParent();
            return true;
    }
}

}  // namespace game
