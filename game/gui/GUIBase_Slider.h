#pragma once
// A horizontal slider of the own GUI: a bar sprite (the texture rectangle of m_BarSprite) filled from
// the widget's left edge to the value. Dragging a touch across the widget sets the value, and so do
// child buttons: each press adds the button's value in percent of the range.

#include <functional>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Sprite;
class GUIBase_Widget;

class GUIBase_Slider : public GUIBase_Callback {
public:
    using ChangeValueDelegate = std::function<void(float value)>;

    // ----- Set in the scene -----
    float m_MinValue = 0.f;
    float m_MaxValue = 1.f;
    float m_InitValue = 0.5f;
    Ref<GUIBase_Sprite> m_BarSprite;  // its texture rectangle draws the filled bar
    float m_TouchableAreaWidthScale = 1.f;
    float m_TouchableAreaHeightScale = 1.f;

    // Becomes the widget's touch-sensitive callback and its per-frame update.
    void Start() override;
    bool Callback(E_CallbackType type) override;
    void ChildButtonPressed(float v) override;
    void ChildButtonReleased() override {}
    void GetTouchAreaScale(float& scaleWidth, float& scaleHeight) override;

    // Clamps to the range and lays the bar out.
    void SetValue(float v);
    float CurrentValue() const { return m_CurrentValue; }
    void RegisterChangeValueDelegate(ChangeValueDelegate d) { m_ChangeValueDelegate = std::move(d); }
    GUIBase_Widget* Widget() const;
    // The bar's slot on the widget; -1 until initialised with a bar sprite.
    int BarSpriteIndex() const { return m_BarIdx; }

    // The drag step: while touched, follows the first touch (or the held mouse).
    void UpdateSlider();

    // Adds a quad of width x height design units at the widget's object, with its world scale and
    // rotation, textured with `bar`'s rectangle; the slot index or -1. Shared with the progress bar.
    static int AddBarSprite(GUIBase_Widget& widget, const GUIBase_Widget& bar, float width, float height);

private:
    void FireChange();

    ChangeValueDelegate m_ChangeValueDelegate;
    float m_CurrentValue = 0.f;
    bool m_WasTouched = false;
    Ref<GUIBase_Widget> m_Widget;
    int m_BarIdx = -1;
};

}  // namespace game
