#pragma once
// The own GUI's strip of article tiles (the shop's, its missing-funds popup's and the loadout's):
// the generic carousel GuiScroller keyed by ShopItemId, over a fixed cache of 40 tile widgets
// cloned once from a template, with one GuiScrollItem view per article of the current fill. Every
// strip binds the same names: the touch area layout "Scroller_Layout" of pivot "ShopMenu" and the
// tile carrier "Scroll_Pivot". A plain object owned by its screen, which calls Update() each frame
// while the strip is shown.
//
// GuiShopInfoPopup holds the two information layouts of "ShopPopups" ("InfoWeapon_Layout" and
// "InfoItem_Layout"), which the strip hides when a press-and-hold on a tile ends.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GuiScroller.h"
#include "game/gui/GuiScrollItem.h"
#include "game/playerdata/ShopItemId.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;

class GuiShopInfoPopup {
public:
    // Looks up the layouts and the two position pivots; what is missing is logged and skipped.
    void GuiInit();
    void Hide();

    Ref<GUIBase_Layout> m_WeaponLayout;
    Ref<GUIBase_Layout> m_ItemLayout;
    Ref<GUIBase_Pivot> m_WeaponPositionPivot;
    Ref<GUIBase_Pivot> m_ItemPositionPivot;
};

class GuiShopItemScroller {
public:
    static constexpr int maxScrollItems = 40;

    // Clones the template 40 times beside itself (same parent, same local position); a null
    // template leaves the cache empty, and every fill then shows nothing (logged at the fill).
    GuiShopItemScroller(SceneObject* scrollBarPrefab, const std::string& debugName);
    // The hold handlers refer to this object: it stays where it was made.
    GuiShopItemScroller(const GuiShopItemScroller&) = delete;
    GuiShopItemScroller& operator=(const GuiShopItemScroller&) = delete;

    // Binds the strip's layouts and the selection-change callback.
    void InitGui(GuiScroller<ShopItemId>::ChangeDelegate onSelectionChange);
    // Refills: the list is sorted in display order and its first 40 become tiles (more than 40:
    // "Scroll cache too small: size 40, required <n>" logged); hideOwnedHack is the tiles' loadout
    // mode. The list may be reordered.
    void Insert(std::vector<ShopItemId>& items, bool hideOwnedHack);

    // The centred article; EmptyId when none.
    const ShopItemId& GetSelectedItem() const;
    bool HasSelection() const { return m_ScrollInventory.HasSelection(); }
    void SetSelectedItem(const ShopItemId& id) { m_ScrollInventory.SetSelectedItem(id); }

    void Show() { m_ScrollInventory.Show(); }
    void Hide() { m_ScrollInventory.Hide(); }
    void UpdateItemsViews() { m_ScrollInventory.UpdateItemsViews(); }
    // Redraws every tile of the fill from fresh information.
    void RedrawItems();
    // The generic strip's frame, while the controls are enabled.
    void Update();
    void EnableGui(bool enable) { m_EnableControls = enable; }

    // The hold handlers: a hold shows nothing; its end hides the information layouts.
    void ShowInfoPopup(int itemIndex, const ShopItemId& itemId);
    void HideInfoPopup();

    const std::string& DebugName() const { return m_DebugName; }
    int CacheSize() const { return static_cast<int>(m_ScrollCache.size()); }
    // The tiles of the current fill, in strip order.
    std::span<const std::unique_ptr<GuiScrollItem>> Tiles() const { return {m_Tiles.data(), m_TileCount}; }
    GuiScroller<ShopItemId>& Inventory() { return m_ScrollInventory; }

private:
    std::string m_DebugName;
    bool m_EnableControls = true;
    Ref<SceneObject> m_ScrollBarPrefab;
    std::vector<Ref<GUIBase_Widget>> m_ScrollCache;
    GuiScroller<ShopItemId> m_ScrollInventory;
    // One view per cache widget, made on the first fill that reaches it and reassigned by later
    // fills; the first m_TileCount are the current fill's.
    std::vector<std::unique_ptr<GuiScrollItem>> m_Tiles;
    size_t m_TileCount = 0;
    GuiShopInfoPopup m_InfoPopup;
};

}  // namespace game
