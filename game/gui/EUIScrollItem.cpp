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

float EUIScrollItem::CenterXPos() const {
    const EUIScroller* scroller = Scroller();
    const ScrollSelection* window = scroller != nullptr ? scroller->selection.Get() : nullptr;
    const float x =
        window != nullptr ? window->InverseToViewportPosition(GetTransform()).x : GetTransform().Position().x;
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    return x + (rect != nullptr ? rect->Width() * 0.5f : 0.f);
}

bool EUIScrollItem::IsInPointer() const {
    const EUIScroller* scroller = Scroller();
    const ScrollSelection* window = scroller != nullptr ? scroller->selection.Get() : nullptr;
    if (window == nullptr) return false;
    const Vector2 range = window->XRange();
    const float center = CenterXPos();
    return center > range.x && center < range.y;
}

}  // namespace game
