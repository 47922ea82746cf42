/*
 * Fills a scrolling strip with shop articles while reusing one fixed set of widgets. The
 * constructor clones the widgets, InitGui ties the generic scroller to its layouts and callbacks,
 * and each Insert then sorts the articles and pairs them with widgets from the front of the cache.
 * The scroller does the moving and selecting; this code owns the tile views that draw the articles
 * and passes it plain pointers to them. InitGui needs the named pivots and layouts to exist
 * already.
 */
#include "game/gui/GuiShopItemScroller.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"

namespace game {
namespace {

constexpr const char* kScrollerPivot = "ShopMenu";
constexpr const char* kScrollerLayout = "Scroller_Layout";
constexpr const char* kScrollPivot = "Scroll_Pivot";
constexpr const char* kPopupsPivot = "ShopPopups";

GUIBase_Pivot* FindPivot(const std::string& name) {
    QVGuiManager* manager = QVGuiManager::Instance();
    return manager != nullptr ? manager->GetPivot(name) : nullptr;
}

}  // namespace

void GuiShopInfoPopup::GuiInit() {
    GUIBase_Pivot* popups = FindPivot(kPopupsPivot);
    m_WeaponLayout = GuiBaseUtils::GetLayout("InfoWeapon_Layout", popups);
    m_ItemLayout = GuiBaseUtils::GetLayout("InfoItem_Layout", popups);
    m_WeaponPositionPivot = FindPivot("WeaponPosition_Pivot");
    m_ItemPositionPivot = FindPivot("ItemPosition_Pivot");
}

void GuiShopInfoPopup::Hide() {
    QVGuiManager* manager = QVGuiManager::Instance();
    if (manager == nullptr) return;
    if (GUIBase_Layout* weapon = m_WeaponLayout.Get()) manager->ShowLayout(weapon, false);
    if (GUIBase_Layout* item = m_ItemLayout.Get()) manager->ShowLayout(item, false);
}

GuiShopItemScroller::GuiShopItemScroller(SceneObject* scrollBarPrefab, const std::string& debugName)
    : m_DebugName(debugName), m_ScrollBarPrefab(scrollBarPrefab) {
    m_ScrollInventory.m_DebugName = debugName;
    if (scrollBarPrefab == nullptr) return;
    engine::Transform& source = scrollBarPrefab->GetTransform();
    engine::Transform* parent = source.Parent();
    m_ScrollCache.reserve(maxScrollItems);
    for (int i = 0; i < maxScrollItems; ++i) {
        SceneObject& copy = Instantiate(*scrollBarPrefab, parent);
        copy.SetName(scrollBarPrefab->Name() + " [ " + std::to_string(i) + " ]");
        copy.GetTransform().SetLocalPosition(source.LocalPosition());
        m_ScrollCache.emplace_back(copy.GetComponent<GUIBase_Widget>());
    }
}

void GuiShopItemScroller::InitGui(GuiScroller<ShopItemId>::ChangeDelegate onSelectionChange) {
    GUIBase_Layout* background = GuiBaseUtils::GetLayout(kScrollerLayout, FindPivot(kScrollerPivot));
    GUIBase_Pivot* scrollPivot = FindPivot(kScrollPivot);
    if (scrollPivot == nullptr)
        Log::Error(E_LogGroup::Quill, "GuiShopItemScroller::InitGui(): pivot '" + std::string(kScrollPivot) +
                                          "' not found; the strip " + m_DebugName + " does not move");
    m_ScrollInventory.InitGui(background, scrollPivot);
    m_ScrollInventory.m_OnSelectionChange = std::move(onSelectionChange);
    m_InfoPopup.GuiInit();
    m_ScrollInventory.m_OnHoldBegin = [this](int index, const ShopItemId& id) { ShowInfoPopup(index, id); };
    m_ScrollInventory.m_OnHoldEnd = [this] { HideInfoPopup(); };
}

void GuiShopItemScroller::Insert(std::vector<ShopItemId>& items, bool hideOwnedHack) {
    // The old items are hidden while the scroller still lists them. After Clear it would no longer
    // know them, and a fill of 4 after one of 10 could leave widgets 4 to 9 on screen.
    m_ScrollInventory.HideItems();
    m_ScrollInventory.Clear();
    m_TileCount = 0;
    const int cache = static_cast<int>(m_ScrollCache.size());
    const int required = static_cast<int>(items.size());
    if (required > cache)
        Log::Error(E_LogGroup::Quill,
                   "Scroll cache too small: size " + std::to_string(cache) + ", required " + std::to_string(required));
    // Sorting comes before the cut, so an overfull list loses its last articles in display order:
    // with 45 articles and 40 widgets, the final 5 get no tile.
    std::sort(items.begin(), items.end());
    const int count = std::min(cache, required);
    // Views are kept between fills. After a fill of 12 and one of 5, m_Tiles still holds 12 views
    // but m_TileCount is 5; a fill of 20 then reassigns those 12 and makes 8 more.
    for (int i = 0; i < count; ++i) {
        GUIBase_Widget* widget = m_ScrollCache[static_cast<size_t>(i)].Get();
        const ShopItemId& id = items[static_cast<size_t>(i)];
        // Tile i always sits on cache widget i.
        if (static_cast<size_t>(i) < m_Tiles.size())
            m_Tiles[static_cast<size_t>(i)]->Assign(id, hideOwnedHack);
        else
            m_Tiles.push_back(std::make_unique<GuiScrollItem>(id, widget, hideOwnedHack));
        // The scroller gets a raw pointer to the view. It stays valid when m_Tiles grows, because
        // the vector moves the unique_ptrs and not the views they own.
        m_ScrollInventory.AddItem(id, widget, m_Tiles[static_cast<size_t>(i)].get());
        m_TileCount = static_cast<size_t>(i) + 1;
    }
}

const ShopItemId& GuiShopItemScroller::GetSelectedItem() const {
    return m_ScrollInventory.HasSelection() ? m_ScrollInventory.GetSelectedItem() : ShopItemId::EmptyId();
}

// Goes through Tiles() and not m_Tiles, so views left over from a longer earlier fill are not
// shown again.
void GuiShopItemScroller::RedrawItems() {
    for (const std::unique_ptr<GuiScrollItem>& tile : Tiles()) {
        tile->UpdateItemInfo();
        tile->Show();
    }
}

void GuiShopItemScroller::Update() {
    // Disabling the controls stops the scroller's whole frame step, not just its touch input.
    if (m_EnableControls) m_ScrollInventory.Update();
}

void GuiShopItemScroller::ShowInfoPopup(int /*itemIndex*/, const ShopItemId& /*itemId*/) {}

void GuiShopItemScroller::HideInfoPopup() {
    m_InfoPopup.Hide();
}

}  // namespace game
