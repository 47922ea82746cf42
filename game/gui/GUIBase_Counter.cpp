/*
 * Lays out a row of equal quads across the widget and changes a pip's look by rewriting its quad's
 * texture rectangle. Start binds the component to the widget, and the init event then creates the
 * quads and caches one rectangle per look. Until that event has run with a texture present,
 * m_FirstPipIdx stays negative and SetValue ignores its calls.
 */
#include "game/gui/GUIBase_Counter.h"

#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiSprite.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Counter>("GUIBase_Counter")
                        .Field("m_MaxCount", &GUIBase_Counter::m_MaxCount)
                        .Field("m_UsedSprites", &GUIBase_Counter::m_UsedSprites);

}  // namespace

void GUIBase_Counter::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Counter::Start(): no GUIBase_Widget on '" + FullName() + "'; the counter stays inert");
        return;
    }
    m_Widget = widget;
    widget->RegisterCallback(this, E_CT_INIT);
}

bool GUIBase_Counter::Callback(E_CallbackType type) {
    if (type != E_CT_INIT) return true;
    // The clamp comes before the division by m_MaxCount below, so a zero from the scene cannot
    // reach it.
    m_MaxCount = Mathf::Clamp(m_MaxCount, 1, MAX_COUNT);
    GUIBase_Widget* widget = m_Widget.Get();
    const std::shared_ptr<Texture> texture = widget != nullptr ? widget->GetTexture() : nullptr;
    if (!texture) return true;
    const int texW = texture->Width();
    const int texH = texture->Height();
    const engine::Transform& t = widget->GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const float pipWidth = widget->GetWidth() / static_cast<float>(m_MaxCount);
    // Left edge of the scaled widget. With centre x 100, width 90, scale 1 and 3 pips, the edge is
    // 55, each pip is 30 wide and the centres fall at 70, 100 and 130.
    const float left = p.x - s.x * widget->GetWidth() * 0.5f;
    for (int i = 0; i < m_MaxCount; ++i) {
        const float centreX = left + s.x * pipWidth * (static_cast<float>(i) + 0.5f);
        const int idx = widget->AddSprite(Vector2(centreX, p.y), pipWidth, widget->GetHeight(), s.x, s.y,
                                          t.EulerAngles().z, 0, texH, texW, texH);
        // Pip i is later addressed as m_FirstPipIdx + i, which needs the sprites added in this
        // loop to have consecutive indices.
        if (i == 0) m_FirstPipIdx = idx;
    }
    widget->SetSpriteProxyFlag(0);
    widget->ShowSprite(0, false);
    m_UsedSpritesUV.clear();
    for (const Ref<GUIBase_Sprite>& ref : m_UsedSprites) {
        S_PipUV uv;
        const GUIBase_Sprite* sprite = ref.Get();
        if (const GUIBase_Widget* look = sprite != nullptr ? sprite->Widget() : nullptr) {
            // Turns a rectangle measured from the top edge into one measured from the bottom: y
            // 0.125 with height 0.25 gives 1 - 0.375 = 0.625.
            uv.m_LowerLeftUV = Vector2(look->m_InTexPos.x, 1.f - (look->m_InTexPos.y + look->m_InTexSize.y));
            uv.m_UvDimensions = look->m_InTexSize;
        }
        // A missing sprite still adds its zero rectangle, so that positions here keep matching the
        // kinds in m_UsedSprites.
        m_UsedSpritesUV.push_back(uv);
    }
    return true;
}

void GUIBase_Counter::SetValue(int index, int kind) {
    GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || m_FirstPipIdx < 0) return;
    if (index < 0 || index >= m_MaxCount || kind < 0 || kind >= static_cast<int>(m_UsedSpritesUV.size())) return;
    if (QVGuiSprite* sprite = widget->GetSprite(m_FirstPipIdx + index)) {
        const S_PipUV& uv = m_UsedSpritesUV[static_cast<size_t>(kind)];
        sprite->SetLowerLeftUV(uv.m_LowerLeftUV);
        sprite->SetUvDimensions(uv.m_UvDimensions);
    }
}

void GUIBase_Counter::SetCountSimple(int count) {
    // With 3 pips a count of 2 gives kinds 1, 1, 0. A count beyond either end needs no clamp: it
    // fills or empties the whole row.
    for (int i = 0; i < m_MaxCount; ++i) SetValue(i, i < count ? 1 : 0);
}

GUIBase_Widget* GUIBase_Counter::GetSpriteWidget(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(m_UsedSprites.size())) return nullptr;
    const GUIBase_Sprite* sprite = m_UsedSprites[static_cast<size_t>(kind)].Get();
    return sprite != nullptr ? sprite->Widget() : nullptr;
}

Vector2 GUIBase_Counter::PipLowerLeftUV(int index) const {
    const GUIBase_Widget* widget = m_Widget.Get();
    if (widget == nullptr || m_FirstPipIdx < 0 || index < 0 || index >= m_MaxCount) return Vector2::Zero();
    const GUIBase_Widget::S_Sprite* slot = widget->GetSpriteSlot(m_FirstPipIdx + index);
    return slot != nullptr && slot->m_Sprite ? slot->m_Sprite->LowerLeftUV() : Vector2::Zero();
}

GUIBase_Widget* GUIBase_Counter::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
