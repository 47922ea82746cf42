#include "game/gui/GUIBase_Widget.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "game/foundation/ComponentExtension.h"
#include "game/foundation/SceneObjectExtension.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVGuiRenderer.h"
#include "game/gui/QVGuiSprite.h"

namespace game {

namespace {

constexpr float kDegToRad = 0.01745329f;

const auto s_type = ComponentType<GUIBase_Widget>("GUIBase_Widget")
                        .Field("m_Material", &GUIBase_Widget::m_Material)
                        .Field("m_FocusID", &GUIBase_Widget::m_FocusID)
                        .Field("m_InTexPos", &GUIBase_Widget::m_InTexPos)
                        .Field("m_InTexSize", &GUIBase_Widget::m_InTexSize)
                        .Field("m_GuiWidgetLayer", &GUIBase_Widget::m_GuiWidgetLayer)
                        .Field("m_InitProxyFlag", &GUIBase_Widget::m_InitProxyFlag)
                        .Field("m_VisibleOnLayoutShow", &GUIBase_Widget::m_VisibleOnLayoutShow)
                        .Field("m_FadeAlpha", &GUIBase_Widget::m_FadeAlpha)
                        .Field("m_Color", &GUIBase_Widget::m_Color)
                        .Field("m_Width", &GUIBase_Widget::m_Width)
                        .Field("m_Height", &GUIBase_Widget::m_Height)
                        .Field("ImageName", &GUIBase_Widget::ImageName)
                        .Field("m_TextScaleFix_HACK", &GUIBase_Widget::m_TextScaleFix_HACK)
                        .Method("SetModify", &GUIBase_Widget::SetModify);

// The tint that stands for the highlight colour of the GUI's designers.
constexpr Color kMarkerRed(1.f, 0.f, 0.f, 1.f);
constexpr Color kHighlight(162.f / 255.f, 235.f / 255.f, 239.f / 255.f, 1.f);

float ZRotation(const engine::Transform& t) {
    return t.EulerAngles().z;
}

}  // namespace

GUIBase_Widget::GUIBase_Widget() = default;
GUIBase_Widget::~GUIBase_Widget() = default;

int GUIBase_Widget::QueueIndex() const {
    const GUIBase_Layout* layout = m_Layout.Get();
    return m_GuiWidgetLayer + (layout != nullptr ? layout->m_LayoutLayer : 0) * 10;
}

float GUIBase_Widget::LayoutLayer() const {
    const GUIBase_Layout* layout = m_Layout.Get();
    return layout != nullptr ? static_cast<float>(layout->m_LayoutLayer) : 0.f;
}

// ----- Set-up -----

void GUIBase_Widget::Initialization(GUIBase_Layout& layout, Vector2 /*layoutScale*/) {
    m_Layout = &layout;
    QVGuiManager* manager = QVGuiManager::Instance();
    QVGuiRenderer* renderer =
        manager != nullptr ? manager->RegisterWidget(*this, m_Material, QueueIndex()) : nullptr;
    if (renderer == nullptr) {
        PlatformLog::Error("Material renderer for widget ' " + Name() + "' is missing");
        return;
    }
    m_GuiRenderer = renderer;
    m_Material = renderer->GetMaterial();
    AddMainSprite();
    if (GUIBase_Callback* callback = m_Callback.Get();
        callback != nullptr && callback->TestFlag(GUIBase_Callback::E_CT_INIT))
        callback->Callback(GUIBase_Callback::E_CT_INIT);
    PrepareParent();
    m_IsModified = true;
}

void GUIBase_Widget::Start() {
    // A widget made after its layout's late initialisation (a list's copy, a cloned tile) asks for
    // its own; the others are initialised with the layout.
    if (m_Layout) return;
    GUIBase_Layout* layout = GetComponentInParent<GUIBase_Layout>();
    if (layout != nullptr && layout->IsInitialized()) layout->AddLateWidget(*this);
}

void GUIBase_Widget::PrepareParent() {
    m_ParentLayout = nullptr;
    m_ParentPivot = nullptr;
    m_ParentWidget = nullptr;
    engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) return;
    SceneObject& object = parent->Owner();
    if (GUIBase_Layout* layout = object.GetComponent<GUIBase_Layout>()) {
        m_ParentLayout = layout;
    } else if (GUIBase_Pivot* pivot = object.GetComponent<GUIBase_Pivot>()) {
        m_ParentPivot = pivot;
    } else if (GUIBase_Widget* widget = object.GetComponent<GUIBase_Widget>()) {
        m_ParentWidget = widget;
    }
}

int GUIBase_Widget::AddMainSprite() {
    const std::shared_ptr<Texture> texture = GetTexture();
    if (!texture) return -1;
    const engine::Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    const float r = ZRotation(t);
    const Vector3 p = t.Position();
    m_OrigPos = p;
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    const int texU = static_cast<int>(m_InTexPos.x * w);
    const int texV = static_cast<int>(m_InTexPos.y * h) + static_cast<int>(m_InTexSize.y * h);
    const int texW = static_cast<int>(m_InTexSize.x * w);
    const int texH = static_cast<int>(m_InTexSize.y * h);
    return AddSprite(Vector2(p.x, p.y), m_Width, m_Height, s.x, s.y, r, texU, texV, texW, texH);
}

int GUIBase_Widget::AddSprite(Vector2 centre, float width, float height, float scaleWidth, float scaleHeight,
                              float rotAngle, int texU, int texV, int texW, int texH) {
    QVGuiRenderer* renderer = m_GuiRenderer.Get();
    if (renderer == nullptr) return -1;
    const float depth = -(static_cast<float>(m_GuiWidgetLayer) * 0.1f + LayoutLayer());
    std::shared_ptr<QVGuiSprite> sprite = renderer->AddElement(
        Vector2(centre.x - width * 0.5f * scaleWidth, centre.y - height * 0.5f * scaleHeight),
        width * scaleWidth, height * scaleHeight, rotAngle, depth, texU, texV, texW, texH);
    if (!sprite) return -1;
    if (m_Sprite.empty()) {
        m_Sprite.resize(1);
        m_UnusedSpriteIndex = 0;
    } else if (m_UnusedSpriteIndex >= static_cast<int>(m_Sprite.size())) {
        m_Sprite.resize(m_Sprite.size() + 1);
    }
    const int idx = m_UnusedSpriteIndex++;
    S_Sprite& slot = m_Sprite[static_cast<size_t>(idx)];
    slot.m_Sprite = std::move(sprite);
    slot.m_IsVisible = m_IsVisible;
    slot.m_ProxyFlag = m_InitProxyFlag;
    slot.m_Pos = Vector3(centre.x, centre.y, 0.f);
    slot.m_Width = width;
    slot.m_Height = height;
    ShowSprite(idx, m_IsVisible);
    return idx;
}

std::shared_ptr<QVGuiSprite> GUIBase_Widget::AddSprite(Vector2 leftDown, float width, float height,
                                                       float rotAngle, float depth, int leftPixelX,
                                                       int bottomPixelY, int pixelWidth, int pixelHeight) {
    QVGuiRenderer* renderer = m_GuiRenderer.Get();
    if (renderer == nullptr) return nullptr;
    return renderer->AddElement(leftDown, width, height, rotAngle, depth, leftPixelX, bottomPixelY,
                                pixelWidth, pixelHeight);
}

void GUIBase_Widget::ReserveSprites(int size) {
    m_Sprite.assign(static_cast<size_t>(size > 0 ? size : 0), S_Sprite{});
    m_UnusedSpriteIndex = 0;
}

void GUIBase_Widget::ReallocateSprites(int newSize) {
    if (newSize > static_cast<int>(m_Sprite.size())) m_Sprite.resize(static_cast<size_t>(newSize));
}

QVGuiSprite* GUIBase_Widget::GetSprite(int idx) const {
    assert(idx >= 0 && idx < static_cast<int>(m_Sprite.size()) &&
           "GUIBase_Widget::GetSprite: slot index out of range");
    if (idx < 0 || idx >= static_cast<int>(m_Sprite.size())) return nullptr;
    return m_Sprite[static_cast<size_t>(idx)].m_Sprite.get();
}

const GUIBase_Widget::S_Sprite* GUIBase_Widget::GetSpriteSlot(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_Sprite.size())) return nullptr;
    return &m_Sprite[static_cast<size_t>(idx)];
}

void GUIBase_Widget::ShowSprite(int idx, bool showFlag) {
    if (idx < 0 || idx >= static_cast<int>(m_Sprite.size())) return;
    S_Sprite& slot = m_Sprite[static_cast<size_t>(idx)];
    slot.m_IsVisible = showFlag;
    if (showFlag && !slot.m_ProxyFlag) {
        if (m_IsVisible) ShowSprite(slot.m_Sprite.get());
    } else {
        HideSprite(slot.m_Sprite.get());
    }
}

void GUIBase_Widget::SetSpriteProxyFlag(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_Sprite.size())) return;
    m_Sprite[static_cast<size_t>(idx)].m_ProxyFlag = true;
}

void GUIBase_Widget::ClearSpriteProxyFlag(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_Sprite.size())) return;
    m_Sprite[static_cast<size_t>(idx)].m_ProxyFlag = false;
}

void GUIBase_Widget::UpdateSpritePosAndSize(int idx, float posX, float posY, float width, float height) {
    assert(idx >= 0 && idx < static_cast<int>(m_Sprite.size()) &&
           "GUIBase_Widget::UpdateSpritePosAndSize: bad slot");
    if (idx < 0 || idx >= static_cast<int>(m_Sprite.size())) return;
    S_Sprite& slot = m_Sprite[static_cast<size_t>(idx)];
    slot.m_Pos.x = posX;
    slot.m_Pos.y = posY;
    slot.m_Width = width;
    slot.m_Height = height;
    m_IsModified = true;
}

void GUIBase_Widget::SetSpritePos(Vector2 pos) {
    if (m_Sprite.empty()) return;
    m_Sprite[0].m_Pos.x = pos.x;
    m_Sprite[0].m_Pos.y = pos.y;
    m_IsModified = true;
}

void GUIBase_Widget::HideSprite(QVGuiSprite* sprite) {
    if (sprite != nullptr && sprite->GuiRenderer() != nullptr) sprite->GuiRenderer()->HideSprite(sprite);
}

void GUIBase_Widget::ShowSprite(QVGuiSprite* sprite) {
    if (sprite != nullptr && sprite->GuiRenderer() != nullptr) sprite->GuiRenderer()->ShowSprite(sprite);
}

void GUIBase_Widget::UpdateSprite(QVGuiSprite* sprite, float rx, float ry, float width, float height,
                                  float rotAngle, float depth) {
    if (sprite != nullptr && sprite->GuiRenderer() != nullptr)
        sprite->GuiRenderer()->UpdateSpritePosSize(sprite, rx, ry, width, height, rotAngle, depth);
}

void GUIBase_Widget::ReleaseFromRenderer() {
    for (S_Sprite& slot : m_Sprite) {
        QVGuiSprite* sprite = slot.m_Sprite.get();
        if (sprite != nullptr && sprite->GuiRenderer() != nullptr)
            sprite->GuiRenderer()->RemoveSprite(sprite);
        slot.m_Sprite.reset();
    }
}

void GUIBase_Widget::HACK_Label_RemoveSprite() {
    ReleaseFromRenderer();
    m_Sprite.clear();
    m_UnusedSpriteIndex = 0;
}

void GUIBase_Widget::ChangeMaterial(std::shared_ptr<Material> material) {
    if (!material) {
        PlatformLog::Error("New Material for widget ' " + Name() + "' is invalid");
        return;
    }
    QVGuiManager* manager = QVGuiManager::Instance();
    QVGuiRenderer* renderer =
        manager != nullptr ? manager->RegisterWidget(*this, material, QueueIndex()) : nullptr;
    if (renderer == nullptr) {
        PlatformLog::Error("Material renderer for widget ' " + Name() + "' is missing");
        return;
    }
    QVGuiRenderer* current = m_GuiRenderer.Get();
    if (renderer != current) {
        if (current != nullptr) manager->UnRegisterWidget(this, current);
        m_GuiRenderer = renderer;
        m_Material = renderer->GetMaterial();
        AddMainSprite();
    } else {
        m_Material = renderer->GetMaterial();
    }
}

void GUIBase_Widget::CopyMaterialSettings(const GUIBase_Widget* otherWidget) {
    if (otherWidget == nullptr || !otherWidget->m_Material || !otherWidget->m_Material->MainTexture()) {
        PlatformLog::Warning("CopyMaterialSettings - Invalid source widget !!! --- " +
                             ComponentExtension::GetFullName(otherWidget));
        return;
    }
    if (m_Sprite.empty()) {
        PlatformLog::Warning("CopyMaterialSettings - Invalid target widget !!! --- " +
                             GameObjectExtension::GetFullName(Owner()));
        return;
    }
    QVGuiManager* manager = QVGuiManager::Instance();
    if (manager == nullptr) {
        PlatformLog::Error("Material renderer for widget ' " + Name() + "' is missing");
        return;
    }
    ReleaseFromRenderer();
    m_Material = otherWidget->m_Material;
    m_InTexPos = otherWidget->m_InTexPos;
    m_InTexSize = otherWidget->m_InTexSize;
    QVGuiRenderer* renderer = manager->RegisterWidget(*this, m_Material, QueueIndex());
    if (renderer == nullptr) {
        PlatformLog::Error("Material renderer for widget ' " + Name() + "' is missing");
        return;
    }
    m_GuiRenderer = renderer;
    m_Material = renderer->GetMaterial();

    const std::shared_ptr<Texture> texture = GetTexture();
    const float texWidth = texture ? static_cast<float>(texture->Width()) : 1.f;
    const float texHeight = texture ? static_cast<float>(texture->Height()) : 1.f;
    const engine::Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    const float r = ZRotation(t);
    const int texU = static_cast<int>(m_InTexPos.x * texWidth);
    const int texV = static_cast<int>(m_InTexPos.y * texHeight) + static_cast<int>(m_InTexSize.y * texHeight);
    const int texW = static_cast<int>(m_InTexSize.x * texWidth);
    const int texH = static_cast<int>(m_InTexSize.y * texHeight);
    const float depth = -(static_cast<float>(m_GuiWidgetLayer) * 0.1f + LayoutLayer());
    for (S_Sprite& slot : m_Sprite) {
        std::shared_ptr<QVGuiSprite> sprite = renderer->AddElement(
            Vector2(m_OrigPos.x - m_Width * 0.5f * s.x, m_OrigPos.y - m_Height * 0.5f * s.y), m_Width * s.x,
            m_Height * s.y, r, depth, texU, texV, texW, texH);
        // A quad is shown only where the slot rules allow it: visible widget, visible slot, no proxy.
        if (sprite && (!m_IsVisible || !slot.m_IsVisible || slot.m_ProxyFlag))
            renderer->HideSprite(sprite.get());
        slot.m_Sprite = std::move(sprite);
        slot.m_Pos = Vector3(m_OrigPos.x, m_OrigPos.y, 0.f);
        slot.m_Width = m_Width;
        slot.m_Height = m_Height;
    }
    m_IsModified = true;
}

// ----- Visibility, update, input -----

void GUIBase_Widget::Show(bool v, bool recursive) {
    if (QVGuiManager* manager = QVGuiManager::Instance()) {
        manager->ShowWidget(this, v, recursive);
    } else {
        PlatformLog::Error("GuiManager prefab is not present!");
    }
}

namespace {

// The widgets of one recursive show. A show's callback may show another tree at once, so every
// nesting depth has a list of its own; the lists are kept, and a steady frame allocates none.
class RecursiveShowList {
public:
    RecursiveShowList() : widgets(Enter()) {}
    ~RecursiveShowList() { --s_depth; }
    RecursiveShowList(const RecursiveShowList&) = delete;
    RecursiveShowList& operator=(const RecursiveShowList&) = delete;

    std::vector<GUIBase_Widget*>& widgets;

private:
    static std::vector<GUIBase_Widget*>& Enter() {
        if (s_depth == s_lists.size()) s_lists.push_back(std::make_unique<std::vector<GUIBase_Widget*>>());
        return *s_lists[s_depth++];
    }

    // Main thread only, as the GUI; one list per depth, kept at its address while deeper ones are added.
    static inline std::vector<std::unique_ptr<std::vector<GUIBase_Widget*>>> s_lists;
    static inline size_t s_depth = 0;
};

}  // namespace

void GUIBase_Widget::ShowImmediate(bool v, bool recursive) {
    if (recursive) {
        // The tree is listed before any callback runs (a callback may change it), into a list kept
        // for this nesting depth.
        const RecursiveShowList list;
        Owner().GetComponentsInChildren<GUIBase_Widget>(list.widgets, false);
        for (size_t i = 0; i < list.widgets.size(); ++i) list.widgets[i]->ShowImmediate(v, false);
        return;
    }
    if (v != m_IsVisible) {
        m_IsVisible = v;
        m_IsModified = true;
        for (int i = 0; i < static_cast<int>(m_Sprite.size()); ++i) ShowSprite(i, v);
    }
    GUIBase_Callback* callback = m_Callback.Get();
    if (callback == nullptr) return;
    if (v && callback->TestFlag(GUIBase_Callback::E_CT_SHOW)) {
        callback->Callback(GUIBase_Callback::E_CT_SHOW);
    } else if (!v && callback->TestFlag(GUIBase_Callback::E_CT_HIDE)) {
        callback->Callback(GUIBase_Callback::E_CT_HIDE);
    }
}

void GUIBase_Widget::GUIUpdate(float parentAlpha) {
    if (m_UpdateDelegate) {
        // Held aside while it runs (no copy): the delegate may replace or drop itself, which the
        // serial tells.
        UpdateDelegate update = std::exchange(m_UpdateDelegate, nullptr);
        const uint32_t serial = m_UpdateDelegateSerial;
        update();
        if (m_UpdateDelegateSerial == serial) m_UpdateDelegate = std::move(update);
    }
    if (m_Sprite.empty() || !m_IsVisible) return;
    if (m_Color == kMarkerRed) m_Color = kHighlight;
    const Color c(m_Color.r, m_Color.g, m_Color.b, m_FadeAlpha * parentAlpha);

    const engine::Transform& t = GetTransform();
    // Nothing to lay out while the world pose stayed (no matrix is worked out for that).
    if (!m_IsModified && t.ChangeCount() == m_PoseChangeCount && c == m_ColorCached) return;
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const float r = ZRotation(t);
    m_PoseChangeCount = t.ChangeCount();  // read after the pose: the count stays until it changes
    const bool transformChanged = r != m_Rot || !(p == m_Pos);
    const bool scaleChanged = !(s == m_Scale);
    const bool colorChanged = !(c == m_ColorCached);
    if (!transformChanged && !scaleChanged && !colorChanged && !m_IsModified) return;
    m_Pos = p;
    m_Scale = s;
    m_Rot = r;

    if (transformChanged || scaleChanged || m_IsModified) {
        const float a = r * -kDegToRad;
        const float ca = std::cos(a);
        const float sa = std::sin(a);
        const float depth = -LayoutLayer();
        for (S_Sprite& slot : m_Sprite) {
            QVGuiSprite* sprite = slot.m_Sprite.get();
            if (sprite == nullptr || !slot.m_IsVisible || slot.m_ProxyFlag) continue;
            float dx = slot.m_Pos.x - m_OrigPos.x;
            float dy = slot.m_Pos.y - m_OrigPos.y;
            if (m_TextScaleFix_HACK) {
                dx *= s.x;
                dy *= s.y;
            }
            const float cx = p.x + dx * ca + dy * sa;
            const float cy = p.y + dy * ca - dx * sa;
            UpdateSprite(sprite, cx, cy, s.x * slot.m_Width, s.y * slot.m_Height, r, depth);
            if (!(sprite->m_Color == c)) sprite->SetColor(c);  // a move leaves the colours alone
        }
    } else {
        for (S_Sprite& slot : m_Sprite) {
            QVGuiSprite* sprite = slot.m_Sprite.get();
            if (sprite != nullptr && slot.m_IsVisible && !slot.m_ProxyFlag && !(sprite->m_Color == c))
                sprite->SetColor(c);
        }
    }
    m_ColorCached = c;
    m_IsModified = false;
}

bool GUIBase_Widget::IsTouchSensitive() const {
    const GUIBase_Callback* callback = m_Callback.Get();
    return callback != nullptr && callback->TestFlag(GUIBase_Callback::E_CT_ON_TOUCH_BEGIN);
}

void GUIBase_Widget::GetScreenCoords(int& x, int& y, int& w, int& h) const {
    const engine::Transform& t = GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const float a = m_Width * s.x;
    x = static_cast<int>(p.x - a * 0.5f);
    y = static_cast<int>(p.y - s.y * m_Height * 0.5f);
    w = static_cast<int>(a);
    h = static_cast<int>(s.y * m_Height);
}

Rect GUIBase_Widget::GetRectInScreenCoords() const {
    const engine::Transform& t = GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    return Rect(p.x - m_Width * s.x * 0.5f, p.y - s.y * m_Height * 0.5f, m_Width * s.x, s.y * m_Height);
}

bool GUIBase_Widget::IsMouseOver(Vector2 clickPos) const {
    int x = 0, y = 0, w = 0, h = 0;
    GetScreenCoords(x, y, w, h);
    float sw = 1.f, sh = 1.f;
    if (GUIBase_Callback* callback = m_Callback.Get()) callback->GetTouchAreaScale(sw, sh);
    const int w2 = static_cast<int>(sw * static_cast<float>(w));
    const int h2 = static_cast<int>(sh * static_cast<float>(h));
    const int x2 = x + (w - w2) / 2;
    const int y2 = y + (h - h2) / 2;
    return static_cast<float>(x2) <= clickPos.x && clickPos.x < static_cast<float>(x2 + w2) &&
           static_cast<float>(y2) <= clickPos.y && clickPos.y < static_cast<float>(y2 + h2);
}

bool GUIBase_Widget::HandleTouchEvent(E_TouchPhase touchPhase, bool isMouseOver) {
    GUIBase_Callback::E_CallbackType type = GUIBase_Callback::E_CT_NONE;
    switch (touchPhase) {
        case E_TP_CLICK_BEGIN:
            type = GUIBase_Callback::E_CT_ON_TOUCH_BEGIN;
            break;
        case E_TP_CLICK_RELEASE:
            type = isMouseOver ? GUIBase_Callback::E_CT_ON_TOUCH_END
                               : GUIBase_Callback::E_CT_ON_TOUCH_END_OUTSIDE;
            break;
        case E_TP_MOUSEOVER_BEGIN:
            type = GUIBase_Callback::E_CT_ON_MOUSEOVER_BEGIN;
            break;
        case E_TP_MOUSEOVER_END:
            type = GUIBase_Callback::E_CT_ON_MOUSEOVER_END;
            break;
        case E_TP_CLICK_RELEASE_KEYBOARD:
            type = GUIBase_Callback::E_CT_ON_TOUCH_END_KEYBOARD;
            break;
        default:
            return false;
    }
    GUIBase_Callback* callback = m_Callback.Get();
    return callback != nullptr && callback->Callback(type);
}

void GUIBase_Widget::PlayAnim(Animation& animation, GUIBase_Widget* widget,
                              AnimFinishedDelegate finishDelegate, int customIdx) {
    if (GUIBase_Layout* layout = m_Layout.Get()) {
        layout->PlayAnim(animation, widget, std::move(finishDelegate), customIdx);
    } else {
        PlatformLog::Error("Widget '" + FullName() + "' plays an animation before its layout initialised it");
    }
}

void GUIBase_Widget::StopAnim(Animation* animation) {
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->StopAnim(animation);
}

void GUIBase_Widget::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    AudioSource* source = GetComponent<AudioSource>();
    if (source == nullptr) source = &Owner().AddComponent<AudioSource>();
    source->PlayOneShot(clip);
}

void GUIBase_Widget::RegisterCallback(GUIBase_Callback* obj, int clbkTypes) {
    m_Callback = obj;
    if (obj != nullptr) obj->RegisterCallbackType(clbkTypes);
}

// ----- Accessors -----

std::shared_ptr<Texture> GUIBase_Widget::GetTexture() const {
    return m_Material ? m_Material->MainTexture() : nullptr;
}

QVGuiRenderer* GUIBase_Widget::GetGuiRenderer() const {
    return m_GuiRenderer.Get();
}

GUIBase_Layout* GUIBase_Widget::GetLayout() const {
    return m_Layout.Get();
}

GUIBase_Pivot* GUIBase_Widget::GetParentPivot() const {
    return m_ParentPivot.Get();
}

GUIBase_Layout* GUIBase_Widget::GetParentLayout() const {
    return m_ParentLayout.Get();
}

int GUIBase_Widget::GetLayoutUniqueId() const {
    const GUIBase_Layout* layout = m_Layout.Get();
    return layout != nullptr ? layout->GetUniqueId() : 0;
}

void GUIBase_Widget::GetTextureCoord(float& UVLeft, float& UVTop, float& UVWidth, float& UVHeight) const {
    UVLeft = m_InTexPos.x;
    UVTop = m_InTexPos.y;
    UVWidth = m_InTexSize.x;
    UVHeight = m_InTexSize.y;
}

float GUIBase_Widget::GetFadeAlpha(bool /*recursive*/) const {
    return m_FadeAlpha * GetParentFadeAlpha();
}

float GUIBase_Widget::GetParentFadeAlpha() const {
    if (const GUIBase_Widget* widget = m_ParentWidget.Get())
        return widget->m_FadeAlpha * widget->GetParentFadeAlpha();
    if (const GUIBase_Pivot* pivot = m_ParentPivot.Get())
        return pivot->m_FadeAlpha * pivot->GetParentFadeAlpha();
    if (const GUIBase_Layout* layout = m_ParentLayout.Get())
        return layout->m_FadeAlpha * layout->GetParentFadeAlpha();
    return 1.f;
}

void GUIBase_Widget::OnDestroy() {
    // The quads go back to the pool, so nothing of a destroyed widget stays on screen; the renderer
    // itself lives on with its other widgets.
    ReleaseFromRenderer();
    m_Sprite.clear();
    m_Material.reset();
}

}  // namespace game
