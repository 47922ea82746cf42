#pragma once
// A horizontal strip of shop or loadout tiles inside a scroll view on the engine's UI layer. Each
// tile has a slot: the strip position at which it sits in the selection window; slots are one
// window width apart, tile 0's slot being where the strip first stood. While no drag is in
// progress the strip is held between the first and the last slot, and a tile whose centre enters
// the window pulls the strip to its slot and becomes the selected one. A tapped tile moves the
// strip to its slot; the next frame selects it.

#include <vector>

#include "engine/ui/PointerHandlers.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ShopCategory.h"
#include "game/playerdata/ShopItemId.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

class Content;
class EUIScrollItem;
class ScrollSelection;

class EUIScroller : public Component,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    enum class ScreenType { SHOP = 0, EQUIP = 1 };

    static constexpr float kUnrecordedContentX = 255.f;  // marks DefaultScrollerContentX as not yet recorded

    // ----- Data (set in the scene) -----
    Ref<Transform> ScrollerContent;   // the strip the scroll view moves
    Ref<EUIScrollItem> ItemOriginal;  // the tile template, also tile 0

    // ----- State -----
    std::vector<ShopItemId> ItemIds;        // shown, in the shop's display order
    std::vector<Ref<EUIScrollItem>> items;  // tile i shows the i-th id
    Ref<game::Content> content;             // the panel told of the selection, found among the parents
    Ref<ScrollSelection> selection;         // found among the children when created
    Ref<engine::ScrollRect> scrollRect;     // on this object
    Vector2 ScrollderContentXRange;         // x: the first tile's slot (largest), y: the last's
    float DefaultScrollerContentX = kUnrecordedContentX;  // tile 0's slot once recorded
    E_ShopCategory shopCategory = E_ShopCategory::Weapons;
    ScreenType screenType = ScreenType::SHOP;
    bool dontMove = false;           // a drag is in progress
    Ref<EUIScrollItem> currentItem;  // the selected tile

    void Awake() override;
    // The range clamp, the snap and the selection (see the header comment).
    void Update() override;

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

    // Shop mode fill from the catalogue of `cat` (Weapons, Items, Upgrade, Funds); another category
    // logs "TODO: support type <name>" and leaves the scroller without a list.
    void PushItemsIntoCategory(E_ShopCategory cat);
    // Loadout mode fill from the owned Weapons or Items.
    void PushOwnedItemsIntoCateGory(E_ShopCategory cat);
    // Fills every tile again from fresh data and deselects it: the tile in the window is selected
    // again next frame and the panel told again.
    void UpdateItems();
    // Loadout mode: rebuilds the tiles when the owned list has grown.
    void UpdateNewOwnedItems();
    // Fills one tile by the scroller's category and mode.
    void SetInfoToItem(EUIScrollItem& item, const ShopItemId& itemid);
    // Moves the strip to the slot of the tile showing `itemid`; nothing when none does.
    void TurnToSlotByItemId(const ShopItemId& itemid);
    // Sets the strip's local position to (slot, its y, 0) at once.
    void TurnToSlot(float slot);
    // Activates or deactivates the scroller's object.
    void Active(bool flag);
    // Deselects every tile, so that the tile in the window is selected again next frame.
    void DeselectAll();

    // Makes `count` tiles: the template as tile 0, clones of it under its parent for the others
    // (the strip's layout places them), each with its slot and a tap that moves the strip there.
    // Tiles beyond the template from an earlier fill are destroyed first.
    void MakeTiles(int count);

private:
    // The selection window among the children, the panel among the parents, the scroll view.
    void FindParts();
    void Fill(E_ShopCategory cat, ScreenType type);
    float StripX() const;
    void SetStripX(float x);
};

}  // namespace game
