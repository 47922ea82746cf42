#pragma once
// A progress bar of the own GUI (health, reload, loading): a bar filled from its left end to a
// value between 0 and 1. The bar is the widget's own sprite, or a quad textured like m_BarSprite.

#include <memory>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Sprite;
class GUIBase_Widget;

class GUIBase_ProgressBar : public GUIBase_Callback {
public:
    static constexpr float m_MaxValue = 1.f;
    static constexpr float m_MinValue = 0.f;

    // ----- Set in the scene -----
    float m_InitValue = 1.f;
    Ref<GUIBase_Sprite> m_BarSprite;  // optional: the bar's look and size

    void Start() override;
    bool Callback(E_CallbackType type) override;

    // Clamps to 0..1 and lays the bar out from its left end.
    void SetValue(float v);
    float CurentValue() const { return m_CurrentValue; }
    // Plays the clip on the bar's animation through the GUI platform; stops it.
    void PlayAnimClip(const std::shared_ptr<AnimationClip>& clip);
    void StopAnimClip();
    void SetBarColor(Color color);
    GUIBase_Widget* Widget() const;
    int BarSpriteIndex() const { return m_BarIdx; }

private:
    float barHeight = 0.f;  // design units
    float barWidth = 0.f;
    Ref<Animation> m_Anim;
    float m_CurrentValue = 0.f;
    Ref<GUIBase_Widget> m_Widget;
    int m_BarIdx = -1;
};

}  // namespace game
