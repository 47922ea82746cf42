/*
 * Draws a value from 0 to 1 as a bar growing rightwards from its left end. Start registers for the
 * init callback, which settles the bar's size and sprite slot and applies the initial value; from
 * then on SetValue resizes and re-centres that slot. Until a slot exists, SetValue only stores the
 * clamped value.
 */
#include "game/gui/GUIBase_ProgressBar.h"

#include "game/gui/GUIBase_Slider.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_ProgressBar>("GUIBase_ProgressBar")
                        .Field("m_InitValue", &GUIBase_ProgressBar::m_InitValue)
                        .Field("m_BarSprite", &GUIBase_ProgressBar::m_BarSprite);

}  // namespace

void GUIBase_ProgressBar::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    m_Anim = GetComponent<Animation>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_ProgressBar::Start(): no GUIBase_Widget on '" + FullName() +
                             "'; the bar stays inert");
        return;
    }
    m_Widget = widget;
    widget->RegisterCallback(this, E_CT_INIT);
}

bool GUIBase_ProgressBar::Callback(E_CallbackType type) {
    if (type != E_CT_INIT) return true;
    GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr) return true;
    barWidth = widget->GetWidth();
    barHeight = widget->GetHeight();
    // Slot 0 is the widget's own sprite. A bar sprite below replaces it with an added quad, or
    // with -1 if the widget has no texture.
    m_BarIdx = widget->ReservedSpritesSize() > 0 ? 0 : -1;
    const GUIBase_Sprite* bar = m_BarSprite.Get();
    if (const GUIBase_Widget* barWidget = bar != nullptr ? bar->Widget() : nullptr) {
        barWidth = barWidget->GetWidth();
        barHeight = barWidget->GetHeight();
        m_BarIdx = GUIBase_Slider::AddBarSprite(*widget, *barWidget, barWidth, barHeight);
    }
    // This overwrites any value set before the init callback. SetValue also shows the slot, so the
    // hiding has to follow it.
    SetValue(m_InitValue);
    widget->ShowSprite(m_BarIdx, false);
    return true;
}

void GUIBase_ProgressBar::SetValue(float v) {
    m_CurrentValue = Mathf::Clamp(v, m_MinValue, m_MaxValue);
    GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || m_BarIdx < 0) return;
    widget->ShowSprite(m_BarIdx, true);
    const float width = m_CurrentValue * barWidth;
    const engine::Transform& t = widget->GetTransform();
    const Vector3 p = t.Position();
    const float sx = t.LossyScale().x;
    // The sprite is placed by its centre: go to the left end, then half the filled width right.
    // With x 200, scale 2, bar width 100 and value 0.25, the left end is 100, the width 25 and the
    // centre 125. The width is passed on unscaled.
    const float centreX = p.x - sx * barWidth * 0.5f + sx * width * 0.5f;
    widget->UpdateSpritePosAndSize(m_BarIdx, centreX, p.y, width, barHeight);
}

void GUIBase_ProgressBar::PlayAnimClip(const std::shared_ptr<AnimationClip>& clip) {
    Animation* anim = m_Anim.Get();
    GUIBase_Widget* widget = m_Widget.Get();
    if (anim == nullptr || widget == nullptr) return;
    anim->SetClip(clip);
    // Index -1 and the null delegate mean that the end of the clip is not reported.
    widget->PlayAnim(*anim, widget, nullptr, -1);
}

void GUIBase_ProgressBar::StopAnimClip() {
    Animation* anim = m_Anim.Get();
    GUIBase_Widget* widget = m_Widget.Get();
    if (anim != nullptr && widget != nullptr && anim->m_Animation) widget->StopAnim(anim);
}

void GUIBase_ProgressBar::SetBarColor(Color color) {
    if (GUIBase_Widget* widget = m_Widget.Get()) widget->m_Color = color;
}

GUIBase_Widget* GUIBase_ProgressBar::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
