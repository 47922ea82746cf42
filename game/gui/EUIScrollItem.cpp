/*
 * Measures where a shop or loadout tile's centre lies and tests it against its strip's selection
 * window. The scroller link set on the tile leads to that window; without the link or the window a
 * tile never counts as inside. EUIScroller reads the window's range itself and passes it in, while
 * the overload without arguments fetches the range for a single test.
 */
#include "game/gui/EUIScrollItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/ScrollSelection.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIScrollItem>("EUIScrollItem")
                        .Field("NewIcon", &EUIScrollItem::NewIcon)
                        .Field("GoldIcon", &EUIScrollItem::GoldIcon)
                        .Field("Equiped", &EUIScrollItem::Equiped)
                        .Field("Owned", &EUIScrollItem::Owned)
                        .Field("ItemImage", &EUIScrollItem::ItemImage)
                        .Field("ItemText", &EUIScrollItem::ItemText)
                        .Field("UpgradeLevel", &EUIScrollItem::UpgradeLevel)
                        .Field("RequestRank", &EUIScrollItem::RequestRank)
                        .Field("AddCount", &EUIScrollItem::AddCount);

}  // namespace

float EUIScrollItem::HalfWidth() const {
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return 0.f;
    // With both anchors at one x the parent adds nothing to the width, so sizeDelta.x is the
    // width: 200 gives 100.
    if (rect->anchorMin.x == rect->anchorMax.x) return rect->sizeDelta.x * 0.5f;
    return rect->Width() * 0.5f;
}

float EUIScrollItem::CenterXPos() const {
    const EUIScroller* scroller = Scroller();
    const ScrollSelection* window = scroller != nullptr ? scroller->selection.Get() : nullptr;
    const float x =
        window != nullptr ? window->InverseToViewportPosition(GetTransform()).x : GetTransform().Position().x;
    // The position counts as the tile's left edge: x 40 and a width of 200 give a centre of 140.
    return x + HalfWidth();
}

bool EUIScrollItem::IsInPointer() const {
    const EUIScroller* scroller = Scroller();
    const ScrollSelection* window = scroller != nullptr ? scroller->selection.Get() : nullptr;
    if (window == nullptr) return false;
    return IsInPointer(window->XRange());
}

bool EUIScrollItem::IsInPointer(Vector2 windowRange) const {
    if (Scroller() == nullptr) return false;
    const float center = CenterXPos();
    // A centre exactly on an edge is outside, and a range of zero width holds no tile.
    return center > windowRange.x && center < windowRange.y;
}

}  // namespace game
