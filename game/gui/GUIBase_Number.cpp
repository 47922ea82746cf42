/*
 * Draws an integer as a row of sprites that sample digit cells of the widget's texture. The
 * widget's init callback runs Init, which measures the digit-0 cell and adds one hidden sprite for
 * each place. SetNumber then works on those slots, showing or hiding each and moving its texture
 * coordinates to the right cell. Until Init has set m_FirstDigitIdx, SetNumber stores the value
 * without drawing.
 */
#include "game/gui/GUIBase_Number.h"

#include <cstdint>
#include <cstdlib>

#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiSprite.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Number>("GUIBase_Number")
                        .Field("numberDigits", &GUIBase_Number::numberDigits)
                        .Field("m_KeepZeros", &GUIBase_Number::m_KeepZeros);

// Shown by SetNumber on a show: larger than any number the screens give.
constexpr int kShowMax = 999999;

}  // namespace

void GUIBase_Number::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Number::Start(): no GUIBase_Widget on '" + FullName() + "'; the number stays inert");
        return;
    }
    m_Widget = widget;
    widget->RegisterCallback(this, E_CT_INIT | E_CT_SHOW);
}

bool GUIBase_Number::Callback(E_CallbackType type) {
    if (type == E_CT_INIT) {
        Init();
    } else if (type == E_CT_SHOW) {
        SetNumber(m_Value, kShowMax);
    }
    return true;
}

void GUIBase_Number::Init() {
    GUIBase_Widget* widget = m_Widget.Get();
    // Clamped before any early return, because the cell width divides by it and the digit loops
    // run up to it.
    numberDigits = Mathf::Clamp(numberDigits, 1, MAX_NUMBER_DIGITS);
    if (widget == nullptr) return;
    const std::shared_ptr<Texture> texture = widget->GetTexture();
    if (!texture) return;
    const float texW = static_cast<float>(texture->Width());
    const float texH = static_cast<float>(texture->Height());
    widget->GetTextureCoord(m_UvLeft, m_UvTop, m_UvWidth, m_UvHeight);
    const engine::Transform& t = widget->GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const float cellWidth = widget->GetWidth() / static_cast<float>(numberDigits);
    const float right = p.x + s.x * widget->GetWidth() * 0.5f;
    const int left = static_cast<int>(m_UvLeft * texW);
    // The rectangle's y runs down from the top, so top plus height is the lower edge: 0.25 and
    // 0.125 of 256 pixels give 64 + 32 = 96.
    const int bottom = static_cast<int>(m_UvTop * texH) + static_cast<int>(m_UvHeight * texH);
    const int pixelW = static_cast<int>(m_UvWidth * texW);
    const int pixelH = static_cast<int>(m_UvHeight * texH);
    for (int i = 0; i < numberDigits; ++i) {
        // With width 90, scale 1, three digits and the widget at x 100, the right edge is 145 and
        // the centres are 130, 100 and 70.
        const float centreX = right - s.x * cellWidth * (static_cast<float>(i) + 0.5f);
        const int idx = widget->AddSprite(Vector2(centreX, p.y), cellWidth, widget->GetHeight(), s.x, s.y,
                                          t.EulerAngles().z, left, bottom, pixelW, pixelH);
        // Digit i is later addressed as this index plus i, so the slots have to be consecutive.
        if (i == 0) m_FirstDigitIdx = idx;
        // No digit draws before the first number is set.
        widget->SetSpriteProxyFlag(idx);
        widget->ShowSprite(idx, false);
    }
    // The widget's own sprite only lends its rectangle: it is never drawn.
    widget->SetSpriteProxyFlag(0);
    widget->ShowSprite(0, false);
}

void GUIBase_Number::SetNumber(int number, int max) {
    if (number == m_Value) return;
    GUIBase_Widget* widget = m_Widget.Get();
    m_Value = number;
    if (widget == nullptr || m_FirstDigitIdx < 0) return;
    widget->ShowSprite(0, false);
    // Widened first, since the magnitude of INT_MIN does not fit an int.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(number));
    int64_t shown = magnitude < max ? magnitude : max;
    if (shown < 0) shown = 0;
    int length = 1;
    for (int64_t rest = shown / 10; rest > 0; rest /= 10) ++length;
    int64_t rest = shown;
    // Units first: 407 in five cells fills three and hides two, or reads 00407 with m_KeepZeros.
    // Places beyond numberDigits are dropped, so 1234 in three cells reads 234 unless max limits
    // it.
    for (int i = 0; i < numberDigits; ++i) {
        const int idx = m_FirstDigitIdx + i;
        const int digit = static_cast<int>(rest % 10);
        rest /= 10;
        const bool visible = i == 0 || i < length || m_KeepZeros;
        if (visible) {
            widget->ClearSpriteProxyFlag(idx);
            widget->ShowSprite(idx, true);
            // Each digit lies one cell width further right; y is flipped to count from the bottom.
            if (QVGuiSprite* sprite = widget->GetSprite(idx))
                sprite->SetLowerLeftUV(
                    Vector2(m_UvLeft + m_UvWidth * static_cast<float>(digit), 1.f - (m_UvTop + m_UvHeight)));
        } else {
            widget->ShowSprite(idx, false);
            widget->SetSpriteProxyFlag(idx);
        }
    }
    widget->SetModify();
}

int GUIBase_Number::ShownDigits() const {
    const GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || m_FirstDigitIdx < 0) return 0;
    int count = 0;
    for (int i = 0; i < numberDigits; ++i) {
        // Counts what the slots show rather than the digits of m_Value, so zeros kept by
        // m_KeepZeros count too.
        const GUIBase_Widget::S_Sprite* slot = widget->GetSpriteSlot(m_FirstDigitIdx + i);
        if (slot != nullptr && slot->m_IsVisible && !slot->m_ProxyFlag) ++count;
    }
    return count;
}

GUIBase_Widget* GUIBase_Number::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
