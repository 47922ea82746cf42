#pragma once
// One tile of a shop or loadout strip on the engine's UI layer: its marks (new, gold price,
// equipped, owned, upgrade level, rank lock, count), picture and name, and the strip position at
// which it sits in the strip's selection window.

#include "game/foundation/Engine.h"
#include "game/playerdata/ShopItemId.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EUIScroller;

class EUIScrollItem : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> NewIcon;  // its text child shows a label
    Ref<engine::Image> GoldIcon;
    Ref<engine::Text> Equiped;
    Ref<engine::Text> Owned;
    Ref<engine::Image> ItemImage;
    Ref<engine::Text> ItemText;
    Ref<SceneObject> UpgradeLevel;  // its text child shows the level
    Ref<engine::Text> RequestRank;  // its parent object is the rank badge
    Ref<engine::Text> AddCount;

    // ----- State -----
    float SlotPosition = 0.f;  // strip x (canvas units) at which this tile sits in the window

    bool isSelected() const { return m_isSelected; }
    void SetSelected(bool selected) { m_isSelected = selected; }
    EUIScroller* Scroller() const { return m_Scroller.Get(); }
    void SetScroller(EUIScroller* scroller) { m_Scroller = scroller; }
    const ShopItemId& ItemId() const { return m_ItemId; }
    void SetItemId(const ShopItemId& id) { m_ItemId = id; }

    // The tile's x in the strip's viewport space plus half its rectangle's width.
    float CenterXPos() const;
    // CenterXPos lies strictly inside the scroller's selection window (false without a scroller).
    bool IsInPointer() const;
    // The same against the window's range (left and right edge in the viewport's space), which the
    // strip reads once a frame for all its tiles.
    bool IsInPointer(Vector2 windowRange) const;

private:
    // Half the rectangle's width: from its size alone when its anchors share an x (the strip's
    // tiles), which spares reading the parents' rectangles each frame.
    float HalfWidth() const;

    bool m_isSelected = false;
    Ref<EUIScroller> m_Scroller;
    ShopItemId m_ItemId = ShopItemId::EmptyId();
};

}  // namespace game
