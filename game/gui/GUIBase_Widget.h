#pragma once
// The visual element of the own GUI: a component on a scene object beneath a layout. It owns quads
// ("sprites") in the batched renderer the GUI manager picks for its material, render queue and
// layout; it carries a tint, a fade factor and a visible flag, lays its quads out again whenever
// its transform, fade or tint changes, tests touch points against its rectangle and turns layout
// touch events into calls of its behaviour (a GUIBase_Callback on the same object).
//
// Positions are in GUI space: the world position of the object, in screen pixels from the top-left
// corner with y down (the platform above scales design pixels to the screen). m_Width and
// m_Height are design units, multiplied by the object's world scale.
//
// A widget is inert until its layout's late initialisation calls Initialization (a widget that
// starts after that is initialised in the layout's next step); its quads are made hidden and appear when the widget is shown (normally by its layout being shown). Show() is
// queued and applied in the GUI manager's next after-frame pass; ShowImmediate() applies at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class QVGuiRenderer;
class QVGuiSprite;

class GUIBase_Widget : public Component {
public:
    enum E_TouchPhase : int {
        E_TP_NONE = 0,
        E_TP_CLICK_BEGIN = 1,
        E_TP_CLICK_RELEASE = 2,
        E_TP_MOUSEOVER_BEGIN = 3,
        E_TP_MOUSEOVER_END = 4,
        E_TP_CLICK_RELEASE_KEYBOARD = 5,
    };

    // One sprite slot.
    struct S_Sprite {
        std::shared_ptr<QVGuiSprite> m_Sprite;
        bool m_IsVisible = false;  // the slot is meant to be shown
        bool m_ProxyFlag = false;  // managed by the behaviour: the widget neither shows nor lays it out
        Vector3 m_Pos;             // the slot's centre in GUI space, z 0
        float m_Width = 0.f;       // design units (unscaled)
        float m_Height = 0.f;
    };

    using UpdateDelegate = std::function<void()>;
    // Completion callback of an animation played through the platform (see GUIBase_Platform).
    using AnimFinishedDelegate = std::function<void(int customIdx)>;

    GUIBase_Widget();
    ~GUIBase_Widget() override;

    // ----- Fields set in the scene (and written by other code) -----
    // Texture atlas the widget draws from; replaced at initialisation by the renderer's own copy.
    std::shared_ptr<Material> m_Material;
    int m_FocusID = -1;  // keyboard focus id, not otherwise used
    // The image's top-left corner and size in the atlas, as fractions of the texture; y from the top.
    Vector2 m_InTexPos{0.4f, 0.4f};
    Vector2 m_InTexSize{0.2f, 0.2f};
    // 0..9 within the layout; a new value counts at the next registration with the manager.
    int m_GuiWidgetLayer = 0;
    // The proxy flag given to every slot the widget adds.
    bool m_InitProxyFlag = false;
    // Showing the layout shows the widget; when false the widget keeps its own visibility.
    bool m_VisibleOnLayoutShow = true;
    // The widget's alpha factor; drawn alpha = this x the layout's x the pivot chain's.
    float m_FadeAlpha = 1.f;
    // Tint; only red, green and blue reach the quads.
    Color m_Color = Color::White();
    float m_Width = 1.f;
    float m_Height = 1.f;
    // A picture name other screens read; the widget does not use it.
    std::string ImageName;
    // Labels and text areas set it: slot offsets from the origin are scaled by the world scale too.
    bool m_TextScaleFix_HACK = false;

    // ----- Set-up and sprites -----
    // Called by the layout's late initialisation (the scale is not used): renderer, main sprite,
    // E_CT_INIT, parent look-up. Without material: the error "Material renderer for widget ' " +
    // name + "' is missing" and no sprites.
    void Initialization(GUIBase_Layout& layout, Vector2 layoutScale);
    // The quad of the widget's own image; the slot index, or -1 without texture.
    int AddMainSprite();
    // A quad and a slot: centre in GUI space, size in design units times the scale, rotation in
    // degrees, pixel rectangle of the texture (texV is the bottom edge counted from the top).
    // Returns the slot index or -1.
    int AddSprite(Vector2 centre, float width, float height, float scaleWidth, float scaleHeight,
                  float rotAngle, int texU, int texV, int texW, int texH);
    // A quad in the renderer only (no slot); null without a renderer.
    std::shared_ptr<QVGuiSprite> AddSprite(Vector2 leftDown, float width, float height, float rotAngle,
                                           float depth, int leftPixelX, int bottomPixelY, int pixelWidth,
                                           int pixelHeight);
    // A new empty slot array of `size`; next free slot 0.
    void ReserveSprites(int size);
    // Grows the slot array to `newSize`, keeping the slots.
    void ReallocateSprites(int newSize);
    // The slot's quad; the index must be valid (asserted).
    QVGuiSprite* GetSprite(int idx) const;
    // Per-slot visibility; out-of-range indices are ignored. A proxy-flagged slot is always hidden.
    void ShowSprite(int idx, bool showFlag);
    // Out-of-range indices are ignored.
    void SetSpriteProxyFlag(int idx);
    void ClearSpriteProxyFlag(int idx);
    // New slot centre (GUI space) and size (design units); marks modified. The index must be valid.
    void UpdateSpritePosAndSize(int idx, float posX, float posY, float width, float height);
    // New x and y of slot 0's centre; marks modified.
    void SetSpritePos(Vector2 pos);
    // Forwarded to the renderer.
    void HideSprite(QVGuiSprite* sprite);
    void ShowSprite(QVGuiSprite* sprite);
    void UpdateSprite(QVGuiSprite* sprite, float rx, float ry, float width, float height, float rotAngle,
                      float depth);
    // Every slot's quad back to the renderer's pool; the slot array is dropped.
    void HACK_Label_RemoveSprite();
    // Moves the widget to the renderer of another material (callers remove the old quads first).
    void ChangeMaterial(std::shared_ptr<Material> material);
    // Takes over another widget's material and image rectangle, rebuilding every slot's quad.
    void CopyMaterialSettings(const GUIBase_Widget* otherWidget);

    // ----- Visibility, update, input -----
    // Queued with the GUI manager, applied in its next pass.
    void Show(bool v, bool recursive);
    // Applies now; recursive: every active widget of the sub-tree, this one included. SHOW / HIDE
    // callbacks are sent even when the visibility does not change.
    void ShowImmediate(bool v, bool recursive);
    bool IsVisible() const { return m_IsVisible; }
    // The per-frame layout pass (called by the layout while it is visible).
    void GUIUpdate(float parentAlpha);
    void SetModify() { m_IsModified = true; }
    // A behaviour exists and holds E_CT_ON_TOUCH_BEGIN.
    bool IsTouchSensitive() const;
    // Hit test in GUI space, with the behaviour's touch-area scale.
    bool IsMouseOver(Vector2 clickPos) const;
    // Phase to callback kind, then the behaviour's Callback; false without behaviour or for other phases.
    bool HandleTouchEvent(E_TouchPhase touchPhase, bool isMouseOver);
    // Integer rectangle in GUI space (truncated toward zero).
    void GetScreenCoords(int& x, int& y, int& w, int& h) const;
    Rect GetRectInScreenCoords() const;
    // Forwarded to the widget's layout.
    void PlayAnim(Animation& animation, GUIBase_Widget* widget, AnimFinishedDelegate finishDelegate,
                  int customIdx);
    void StopAnim(Animation* animation);
    // Plays the clip once from a sound source on this object (added if missing).
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    // m_Callback = obj and obj's flags gain clbkTypes.
    void RegisterCallback(GUIBase_Callback* obj, int clbkTypes);
    // Replaces the per-frame delegate (empty: none).
    void RegisterUpdateDelegate(UpdateDelegate f) {
        m_UpdateDelegate = std::move(f);
        ++m_UpdateDelegateSerial;
    }

    // ----- Accessors -----
    std::shared_ptr<Texture> GetTexture() const;
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    QVGuiRenderer* GetGuiRenderer() const;
    GUIBase_Layout* GetLayout() const;
    GUIBase_Callback* GetCallback() const { return m_Callback.Get(); }
    // The layout's unique id; 0 without layout.
    int GetLayoutUniqueId() const;
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }
    void SetScreenSize(float sizeX, float sizeY) {
        m_Width = sizeX;
        m_Height = sizeY;
    }
    // World position when the main sprite was made; slot positions are relative to it.
    Vector3 GetOrigPos() const { return m_OrigPos; }
    Rect GetTextureCoord() const { return Rect(m_InTexPos.x, m_InTexPos.y, m_InTexSize.x, m_InTexSize.y); }
    void GetTextureCoord(float& UVLeft, float& UVTop, float& UVWidth, float& UVHeight) const;
    int ReservedSpritesSize() const { return static_cast<int>(m_Sprite.size()); }
    const S_Sprite* GetSpriteSlot(int idx) const;
    // m_FadeAlpha x the parent product (the argument is not used).
    float GetFadeAlpha(bool recursive) const;
    // Parent widget, else parent pivot, else parent layout: its fade x its own parent product; else 1.
    float GetParentFadeAlpha() const;
    GUIBase_Widget* GetParentWidget() const { return m_ParentWidget.Get(); }
    GUIBase_Pivot* GetParentPivot() const;
    GUIBase_Layout* GetParentLayout() const;
    bool IsModified() const { return m_IsModified; }

    // Late widgets register with the initialised layout above them.
    void Start() override;
    void OnDestroy() override;

private:
    // Looks at the parent object: its layout, else its pivot, else its widget.
    void PrepareParent();
    int QueueIndex() const;
    float LayoutLayer() const;
    void ReleaseFromRenderer();

    float m_Rot = 0.f;            // z rotation (degrees) at the last layout pass
    uint32_t m_PoseChangeCount = 0;  // the Transform's ChangeCount() at the last layout pass
    int m_UnusedSpriteIndex = 0;  // next free slot
    std::vector<S_Sprite> m_Sprite;
    Vector3 m_Scale = Vector3::Zero();
    UpdateDelegate m_UpdateDelegate;
    uint32_t m_UpdateDelegateSerial = 0;  // moves on with every RegisterUpdateDelegate
    Vector3 m_Pos = Vector3::Zero();
    Ref<GUIBase_Callback> m_Callback;
    Ref<GUIBase_Pivot> m_ParentPivot;
    Ref<GUIBase_Layout> m_ParentLayout;
    Vector3 m_OrigPos = Vector3::Zero();
    Ref<GUIBase_Layout> m_Layout;
    bool m_IsVisible = false;
    bool m_IsModified = true;
    Ref<QVGuiRenderer> m_GuiRenderer;
    Color m_ColorCached = Color(0.f, 0.f, 0.f, 0.f);
    Ref<GUIBase_Widget> m_ParentWidget;
};

}  // namespace game
