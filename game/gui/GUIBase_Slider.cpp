/*
 * Turns a pointer position or a button step into a value within a range and draws it as a bar
 * growing from the widget's left edge. The init callback adds the bar and sets the initial value;
 * a touch-begin callback arms dragging, and UpdateSlider, run by the widget's update delegate,
 * then follows the pointer until nothing is pressed. Both kinds of input pass through SetValue,
 * which clamps, and then FireChange. A direct SetValue call reports nothing.
 */
#include "game/gui/GUIBase_Slider.h"

#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Slider>("GUIBase_Slider")
                        .Field("m_MinValue", &GUIBase_Slider::m_MinValue)
                        .Field("m_MaxValue", &GUIBase_Slider::m_MaxValue)
                        .Field("m_InitValue", &GUIBase_Slider::m_InitValue)
                        .Field("m_BarSprite", &GUIBase_Slider::m_BarSprite)
                        .Field("m_TouchableAreaWidthScale", &GUIBase_Slider::m_TouchableAreaWidthScale)
                        .Field("m_TouchableAreaHeightScale", &GUIBase_Slider::m_TouchableAreaHeightScale);

// A child button's value is a step in percent of the range.
constexpr float kPercent = 0.01f;

}  // namespace

int GUIBase_Slider::AddBarSprite(GUIBase_Widget& widget, const GUIBase_Widget& bar, float width, float height) {
    // The pixels are worked out from this widget's texture, not the bar's, so the bar's rectangle
    // only fits if both use the same texture.
    const std::shared_ptr<Texture> texture = widget.GetTexture();
    if (!texture) return -1;
    const float texW = static_cast<float>(texture->Width());
    const float texH = static_cast<float>(texture->Height());
    const engine::Transform& t = widget.GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const int left = static_cast<int>(bar.m_InTexPos.x * texW);
    // Each term is cut to whole pixels separately. With a texture 256 high, y 0.25 and height
    // 0.125 give 64 + 32 = 96.
    const int bottom = static_cast<int>(bar.m_InTexPos.y * texH) + static_cast<int>(bar.m_InTexSize.y * texH);
    const int pixelW = static_cast<int>(bar.m_InTexSize.x * texW);
    const int pixelH = static_cast<int>(bar.m_InTexSize.y * texH);
    return widget.AddSprite(Vector2(p.x, p.y), width, height, s.x, s.y, t.EulerAngles().z, left, bottom, pixelW,
                            pixelH);
}

void GUIBase_Slider::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Slider::Start(): no GUIBase_Widget on '" + FullName() + "'; the slider stays inert");
        return;
    }
    m_Widget = widget;
    widget->RegisterCallback(this, E_CT_INIT | E_CT_ON_TOUCH_BEGIN);
    // The delegate holds a Ref, not a bare pointer, and checks it on each call, so it does nothing
    // once the slider is gone.
    widget->RegisterUpdateDelegate([self = Ref<GUIBase_Slider>(this)] {
        if (GUIBase_Slider* slider = self.Get()) slider->UpdateSlider();
    });
}

bool GUIBase_Slider::Callback(E_CallbackType type) {
    GUIBase_Widget* widget = m_Widget.Get();
    if (type == E_CT_INIT) {
        const GUIBase_Sprite* bar = m_BarSprite.Get();
        const GUIBase_Widget* barWidget = bar != nullptr ? bar->Widget() : nullptr;
        if (widget != nullptr && barWidget != nullptr)
            m_BarIdx = AddBarSprite(*widget, *barWidget, widget->GetWidth(), widget->GetHeight());
        SetValue(m_InitValue);
        // SetValue has just shown the bar, so it is hidden again here, after the layout.
        if (widget != nullptr) widget->ShowSprite(m_BarIdx, false);
        return true;
    }
    if (type == E_CT_ON_TOUCH_BEGIN) {
        m_WasTouched = true;
        // Updating here moves the value to the touched point at once instead of at the next widget
        // update.
        UpdateSlider();
        return true;
    }
    return true;
}

void GUIBase_Slider::SetValue(float v) {
    m_CurrentValue = Mathf::Clamp(v, m_MinValue, m_MaxValue);
    GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || m_BarIdx < 0) return;
    widget->ShowSprite(m_BarIdx, true);
    const float range = m_MaxValue - m_MinValue;
    // An empty range gives 0 instead of a division by zero. In a range of 10 to 30, the value 15
    // gives 0.25.
    const float fraction = range > 0.f ? (m_CurrentValue - m_MinValue) / range : 0.f;
    const float barWidth = fraction * widget->GetWidth();
    const engine::Transform& t = widget->GetTransform();
    const Vector3 p = t.Position();
    const float sx = t.LossyScale().x;
    // Left edge plus half the filled width: at x 160, scale 1, width 200 and fraction 0.25 this is
    // 60 + 25 = 85.
    const float centreX = p.x - sx * widget->GetWidth() * 0.5f + sx * barWidth * 0.5f;
    widget->UpdateSpritePosAndSize(m_BarIdx, centreX, p.y, barWidth, widget->GetHeight());
}

void GUIBase_Slider::UpdateSlider() {
    // A touch that did not begin on this slider leaves it alone, even when it moves across.
    if (!m_WasTouched) return;
    GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr) return;
    float x = 0.f;
    if (Input::TouchCount() > 0) {
        x = Input::GetTouch(0).position.x;
    } else if (Input::GetMouseButton(0)) {
        x = Input::MousePosition().x;
    } else {
        // Letting go ends the drag; the last value stays and is not reported again.
        m_WasTouched = false;
        return;
    }
    const engine::Transform& t = widget->GetTransform();
    const float sx = t.LossyScale().x;
    const float left = t.Position().x - sx * widget->GetWidth() * 0.5f;
    const float span = widget->GetWidth() * sx;
    // The inverse of the layout in SetValue: with left 60 and span 200, x 110 gives 0.25. Beyond
    // the edges the value sticks to its limits.
    const float f = span > 0.f ? Mathf::Clamp01((x - left) / span) : 0.f;
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * f);
    FireChange();
}

void GUIBase_Slider::ChildButtonPressed(float v) {
    // A step of 10 in a range of 0 to 50 adds 5; a negative one lowers the value.
    SetValue(m_CurrentValue + v * kPercent * (m_MaxValue - m_MinValue));
    FireChange();
}

void GUIBase_Slider::GetTouchAreaScale(float& scaleWidth, float& scaleHeight) {
    scaleWidth = m_TouchableAreaWidthScale;
    scaleHeight = m_TouchableAreaHeightScale;
}

void GUIBase_Slider::FireChange() {
    // Calling a copy lets the delegate register another one while it runs.
    if (const ChangeValueDelegate change = m_ChangeValueDelegate) change(m_CurrentValue);
}

GUIBase_Widget* GUIBase_Slider::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
