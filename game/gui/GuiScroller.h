#pragma once
// A horizontal carousel of item tiles on the own GUI (the shop's item strip, keyed by ShopItemId):
// it moves the pivot that carries the tiles, follows the finger, coasts with inertia after a
// release, snaps to an item, animates to a tapped item, and reports selection changes and long
// presses. A plain object owned by its screen, which runs Update() every frame while it is shown.
//
// The pivot's local x is the scroll position: item i is centred when it is -ItemOffset() * i.
// Modes: Idle -> Drag on a drag; Drag -> Momentum on release, or -> Anim past the soft limits;
// Momentum -> Anim when the speed falls to MinSpeed or the pivot leaves the soft limits; Anim ->
// Idle when the transition ends; any mode -> Drag while the finger drags; a tap -> Anim.
//
// Tiles are not owned: each stays alive while it is one of the scroller's items.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/foundation/Mathfx.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiDragInput.h"
#include "game/gui/IScrollItem.h"
#include "game/gui/QVGuiManager.h"

namespace game {

template <class Key>
class GuiScroller {
public:
    using ChangeDelegate = std::function<void()>;
    using HoldDelegate = std::function<void(int index, const Key& key)>;
    using HoldEndDelegate = std::function<void()>;

    enum class E_ScrollMode : int { Anim = 0, Drag = 1, Idle = 2, Momentum = 3 };

    struct Item {
        Key m_UID;
        Ref<GUIBase_Widget> m_Widget;
        IScrollItem* m_ItemGui = nullptr;
        friend bool operator==(const Item& a, const Item& b) { return a.m_UID == b.m_UID; }
    };

    // The running snap animation of the pivot's x (game seconds).
    struct Transition {
        float m_BeginTime = 0.f;
        float m_Duration = 0.f;
        float m_From = 0.f;
        float m_To = 0.f;
    };

    static constexpr float kDefaultItemOffset = 312.f;  // GUI units between tiles
    static constexpr float kSnapDuration = 0.35f;       // s: a snap from a drag past the limits
    static constexpr float kTapBaseDuration = 0.5f;     // s: to a neighbour after a tap
    static constexpr float kTapStepDuration = 0.15f;    // s per further item
    static constexpr const char* kActiveAreaSprite = "ActiveArea_Sprite";

    ChangeDelegate m_OnSelectionChange;
    HoldDelegate m_OnHoldBegin;
    HoldEndDelegate m_OnHoldEnd;
    std::string m_DebugName;

    // The background layout (with the sprite "ActiveArea_Sprite" where touches count) and the pivot
    // that carries the tiles.
    void InitGui(GUIBase_Layout* backgroundLayout, GUIBase_Pivot* scrollPivot) {
        m_BackgroundLayout = backgroundLayout;
        m_ScrollPivot = scrollPivot;
        m_ItemOffset = kDefaultItemOffset;
        m_DragInput.isHorizontal = true;
        if (GUIBase_Sprite* area = GuiBaseUtils::PrepareSprite(backgroundLayout, kActiveAreaSprite)) {
            if (const GUIBase_Widget* widget = area->Widget()) {
                Rect r = widget->GetRectInScreenCoords();
                const float centreY = static_cast<float>(Screen::Height()) - r.Center().y;
                m_DragInput.SetActiveArea(Rect(r.x, centreY - r.height * 0.5f, r.width, r.height));
            }
        }
    }

    // Places the tile's widget at local x = ItemOffset * its index (local y kept) and appends it.
    void AddItem(const Key& key, GUIBase_Widget* widget, IScrollItem* tile) {
        if (widget != nullptr) {
            engine::Transform& t = widget->GetTransform();
            const Vector3 local = t.LocalPosition();
            t.SetLocalPosition(Vector3(m_ItemOffset * static_cast<float>(m_Items.size()), local.y, local.z));
        }
        m_Items.push_back(Item{key, widget, tile});
        ComputeLimits();
    }
    void Clear() {
        m_Items.clear();
        m_CurrentItemIndex = -1;
        m_LastItem = -1;
        ComputeLimits();
    }

    void Show() {
        if (QVGuiManager* manager = QVGuiManager::Instance()) {
            manager->ShowPivot(m_ScrollPivot.Get(), true);
            manager->ShowLayout(m_BackgroundLayout.Get(), true);
        }
        UpdateItemsViews();
        for (const Item& item : m_Items)
            if (item.m_ItemGui != nullptr) item.m_ItemGui->Show();
    }
    void UpdateItemsViews() {
        for (const Item& item : m_Items)
            if (item.m_ItemGui != nullptr) item.m_ItemGui->UpdateItemInfo();
    }
    void Hide() {
        if (QVGuiManager* manager = QVGuiManager::Instance()) {
            manager->ShowPivot(m_ScrollPivot.Get(), false);
            manager->ShowLayout(m_BackgroundLayout.Get(), false);
        }
    }
    void HideItems() {
        for (const Item& item : m_Items)
            if (item.m_ItemGui != nullptr) item.m_ItemGui->Hide();
    }

    // Scrolls to the item with that key, or to item 0 when none has it.
    void SetSelectedItem(const Key& key) {
        int index = 0;
        for (size_t i = 0; i < m_Items.size(); ++i) {
            if (m_Items[i].m_UID == key) {
                index = static_cast<int>(i);
                break;
            }
        }
        ScrollToItem(index);
    }
    // At once; the item becomes the current one and the change is reported (once).
    void ScrollToItem(int index) {
        if (GUIBase_Pivot* pivot = m_ScrollPivot.Get())
            pivot->GetTransform().SetLocalPosition(Vector3(-m_ItemOffset * static_cast<float>(index), 0.f, 0.f));
        m_Transition.reset();
        m_CurrentItemIndex = index;
        m_LastItem = index;
        FireSelectionChange();
    }
    bool HasSelection() const { return m_CurrentItemIndex >= 0 && m_CurrentItemIndex < static_cast<int>(m_Items.size()); }
    // Defined only while HasSelection().
    const Key& GetSelectedItem() const { return m_Items[static_cast<size_t>(m_CurrentItemIndex)].m_UID; }
    int CurrentItemIndex() const { return m_CurrentItemIndex; }
    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    float ItemOffset() const { return m_ItemOffset; }
    E_ScrollMode ScrollMode() const { return m_ScrollMode; }
    GuiDragInput& DragInput() { return m_DragInput; }
    const std::optional<Transition>& CurrentTransition() const { return m_Transition; }
    float ScrollLimitHardMax() const { return m_ScrollLimitHardMax; }
    float ScrollLimitHardMin() const { return m_ScrollLimitHardMin; }
    float ScrollLimitMax() const { return m_ScrollLimitMax; }
    float ScrollLimitMin() const { return m_ScrollLimitMin; }
    // The pivot's local x.
    float ScrollPosition() const {
        const GUIBase_Pivot* pivot = m_ScrollPivot.Get();
        return pivot != nullptr ? pivot->GetTransform().LocalPosition().x : 0.f;
    }

    // The per-frame step.
    void Update() {
        GUIBase_Pivot* pivot = m_ScrollPivot.Get();
        if (pivot == nullptr) return;
        m_DragInput.Update();
        DetectTap();
        DetectHold();
        if (m_DragInput.IsDragging()) {
            m_ScrollMode = E_ScrollMode::Drag;
            m_Transition.reset();
            DragStep();
        } else {
            switch (m_ScrollMode) {
                case E_ScrollMode::Idle:
                    IdleStep();
                    break;
                case E_ScrollMode::Drag:
                    DragStep();
                    break;
                case E_ScrollMode::Momentum:
                    MomentumStep();
                    break;
                case E_ScrollMode::Anim:
                    AnimStep();
                    break;
            }
        }
        if (m_Items.empty()) return;
        const int centred = Mathf::Clamp(static_cast<int>((m_ItemOffset * 0.5f - ScrollPosition()) / m_ItemOffset), 0,
                                         static_cast<int>(m_Items.size()) - 1);
        if (centred != m_LastItem) {
            m_LastItem = centred;
            m_CurrentItemIndex = centred;
            FireSelectionChange();
        }
    }

private:
    float Now() const { return Time::CurrentTime(); }

    void FireSelectionChange() {
        if (const ChangeDelegate change = m_OnSelectionChange) change();
    }

    void ComputeLimits() {
        const float o = m_ItemOffset;
        const float rest = o * static_cast<float>(m_Items.empty() ? 0 : m_Items.size() - 1);
        m_ScrollLimitMax = o / 4.f;
        m_ScrollLimitMin = -(o / 4.f + rest);
        m_ScrollLimitHardMax = 2.f * o;
        m_ScrollLimitHardMin = -(2.f * o + rest);
    }

    bool OutsideSoftLimits() const {
        const float x = ScrollPosition();
        return x > m_ScrollLimitMax || x < m_ScrollLimitMin;
    }

    int ClampItem(int index) const {
        return Mathf::Clamp(index, 0, std::max(0, static_cast<int>(m_Items.size()) - 1));
    }

    // The nearest item in the direction of the delta's x.
    int NearestItem(float deltaX) const {
        const float k = deltaX > 0.f ? 0.1f : (deltaX < 0.f ? 0.9f : 0.5f);
        return static_cast<int>((m_ItemOffset * k - ScrollPosition()) / m_ItemOffset);
    }

    // The item under a screen x (pixels from the left).
    int ItemUnder(float screenX) const {
        const GUIBase_Layout* layout = m_BackgroundLayout.Get();
        const float halfWidth = static_cast<float>(Screen::Width() / 2);
        float x = screenX - halfWidth;
        if (layout != nullptr) x = layout->ScreenPosToLayoutSpace(Vector2(x, 0.f)).x;
        return static_cast<int>((x - ScrollPosition() + m_ItemOffset * 0.5f) / m_ItemOffset);
    }

    void MovePivot(Vector2 screenDelta) {
        GUIBase_Pivot* pivot = m_ScrollPivot.Get();
        if (pivot == nullptr) return;
        const GUIBase_Layout* layout = m_BackgroundLayout.Get();
        const Vector2 d = layout != nullptr ? layout->ScreenDeltaToLayoutSpace(screenDelta) : screenDelta;
        engine::Transform& t = pivot->GetTransform();
        Vector3 local = t.LocalPosition();
        local.x = Mathf::Clamp(local.x + d.x, m_ScrollLimitHardMin, m_ScrollLimitHardMax);
        local.y += d.y;
        t.SetLocalPosition(local);
    }

    void StartTransition(int target, float duration) {
        m_ScrollMode = E_ScrollMode::Anim;
        m_CurrentItemIndex = target;
        m_Transition = Transition{Now(), duration, ScrollPosition(), -m_ItemOffset * static_cast<float>(target)};
    }

    void DetectTap() {
        if (!m_DragInput.tapEvent()) return;
        const int item = ClampItem(ItemUnder(m_DragInput.tapEventPos()));
        m_DragInput.ClearTapEvent();
        const int distance = std::abs(m_CurrentItemIndex - item);
        StartTransition(item, static_cast<float>(distance - 1) * kTapStepDuration + kTapBaseDuration);
    }

    void DetectHold() {
        if (!m_WasHolding && m_DragInput.isHolding()) {
            const int item = ItemUnder(m_DragInput.holdingPos());
            if (item >= 0 && item < static_cast<int>(m_Items.size())) {
                m_WasHolding = true;
                if (const HoldDelegate hold = m_OnHoldBegin) hold(item, m_Items[static_cast<size_t>(item)].m_UID);
            }
        } else if (m_WasHolding && !m_DragInput.isHolding()) {
            m_WasHolding = false;
            if (const HoldEndDelegate holdEnd = m_OnHoldEnd) holdEnd();
        }
    }

    void IdleStep() {
        if (!m_DragInput.IsDragging()) return;
        m_ScrollMode = E_ScrollMode::Drag;
        MovePivot(m_DragInput.ScrollDelta());
    }

    void DragStep() {
        if (!m_DragInput.IsDragging()) {
            m_ScrollMode = E_ScrollMode::Momentum;
            return;
        }
        const Vector2 delta = m_DragInput.ScrollDelta();
        MovePivot(delta);
        // Past the soft limits the snap is prepared; while the finger stays down the next frame
        // returns to dragging, so it takes effect after the release.
        if (OutsideSoftLimits()) StartTransition(ClampItem(NearestItem(delta.x)), kSnapDuration);
    }

    void MomentumStep() {
        const Vector2 delta = m_DragInput.ScrollDelta();
        MovePivot(delta);
        const float speed = m_DragInput.MoveSpeed();
        if (speed > m_DragInput.MinSpeed() && !OutsideSoftLimits()) return;
        const int target = ClampItem(NearestItem(delta.x));
        const float distance = std::fabs(ScrollPosition() + m_ItemOffset * static_cast<float>(target));
        StartTransition(target, distance / std::max(speed, m_DragInput.MinSpeed()));
    }

    void AnimStep() {
        if (!m_Transition) {
            m_ScrollMode = E_ScrollMode::Idle;
            return;
        }
        const Transition& tr = *m_Transition;
        const float now = Now();
        const float f = tr.m_Duration > 0.f ? Mathf::Clamp01((now - tr.m_BeginTime) / tr.m_Duration) : 1.f;
        if (GUIBase_Pivot* pivot = m_ScrollPivot.Get()) {
            engine::Transform& t = pivot->GetTransform();
            Vector3 local = t.LocalPosition();
            local.x = Mathfx::Sinerp(tr.m_From, tr.m_To, f);
            t.SetLocalPosition(local);
        }
        if (now > tr.m_BeginTime + tr.m_Duration) {
            m_Transition.reset();
            m_ScrollMode = E_ScrollMode::Idle;
        }
    }

    int m_CurrentItemIndex = -1;
    Ref<GUIBase_Layout> m_BackgroundLayout;
    GuiDragInput m_DragInput;
    std::vector<Item> m_Items;
    int m_LastItem = -1;  // the item last reported
    float m_ScrollLimitHardMax = 0.f;
    float m_ScrollLimitHardMin = 0.f;
    float m_ScrollLimitMax = 0.f;
    float m_ScrollLimitMin = 0.f;
    E_ScrollMode m_ScrollMode = E_ScrollMode::Idle;
    Ref<GUIBase_Pivot> m_ScrollPivot;
    std::optional<Transition> m_Transition;
    bool m_WasHolding = false;
    float m_ItemOffset = kDefaultItemOffset;
};

}  // namespace game
