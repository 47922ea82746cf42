#pragma once
// A row of pips of the own GUI (ammunition clips, lives, stars): m_MaxCount quads side by side
// across the widget, each showing one of the pip kinds, whose looks are the texture rectangles of
// the m_UsedSprites.

#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Sprite;
class GUIBase_Widget;

class GUIBase_Counter : public GUIBase_Callback {
public:
    static constexpr int MAX_COUNT = 10;

    struct S_PipUV {
        Vector2 m_LowerLeftUV = Vector2::Zero();
        Vector2 m_UvDimensions = Vector2::Zero();
    };

    // ----- Set in the scene -----
    int m_MaxCount = 3;  // 1..MAX_COUNT
    std::vector<Ref<GUIBase_Sprite>> m_UsedSprites;  // the look of each pip kind

    void Start() override;
    bool Callback(E_CallbackType type) override;

    // Pip `index` (0..count - 1) takes the look of `kind`; anything out of range is ignored.
    void SetValue(int index, int kind);
    // Pips below `count` take kind 1, the others kind 0.
    void SetCountSimple(int count);
    // The widget of a pip kind's sprite, or null out of range.
    GUIBase_Widget* GetSpriteWidget(int kind) const;
    GUIBase_Widget* Widget() const;
    // The texture rectangle pip `index` shows (zero when out of range).
    Vector2 PipLowerLeftUV(int index) const;

private:
    std::vector<S_PipUV> m_UsedSpritesUV;
    Ref<GUIBase_Widget> m_Widget;
    int m_FirstPipIdx = -1;
};

}  // namespace game
