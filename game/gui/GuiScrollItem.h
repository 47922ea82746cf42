#pragma once
// One tile of the own GUI's item strip (GuiShopItemScroller): an article's picture, name, upgrade
// marks, count and at most one status mark, drawn on a tile widget cloned from the strip's
// template. Shop mode shows price, lock and status marks; loadout mode (m_EquipMenu) hides the
// marks but the sale mark and counts the items the player holds.

#include <memory>

#include "game/foundation/Engine.h"
#include "game/gui/GuiShopUpgradeSprite.h"
#include "game/gui/IScrollItem.h"
#include "game/playerdata/ShopItemId.h"
#include "game/playerdata/ShopItemInfo.h"

namespace game {

class GUIBase_Label;
class GUIBase_Sprite;
class GUIBase_Widget;

class GuiScrollItem : public IScrollItem {
public:
    // Reads the article's information and finds the tile's children; the picture is copied from
    // the article's shop widget.
    GuiScrollItem(const ShopItemId& id, GUIBase_Widget* widget, bool equipMenu);

    // The same tile for another article: its information read again and its picture copied; the
    // children found by the constructor are kept (a refill of the strip looks up no names).
    void Assign(const ShopItemId& id, bool equipMenu);

    void Hide() override;
    void Show() override;
    void UpdateItemInfo() override;

    const ShopItemId& Id() const { return m_Id; }
    const ShopItemInfo& Info() const { return m_Inf; }
    GUIBase_Widget* Widget() const { return m_Widget.Get(); }

private:
    void CopyPicture();
    static void ShowWidget(GUIBase_Widget* widget, bool show, bool recursive);
    static void ShowSprite(const Ref<GUIBase_Sprite>& sprite, bool show);
    static void ShowLabel(const Ref<GUIBase_Label>& label, bool show);

    ShopItemId m_Id;
    ShopItemInfo m_Inf;
    Ref<GUIBase_Widget> m_Widget;
    bool m_EquipMenu = false;

    Ref<GUIBase_Sprite> m_Thumbnail;
    Ref<GUIBase_Sprite> m_Equiped_Sprite;
    Ref<GUIBase_Sprite> m_Owned_Sprite;
    Ref<GUIBase_Sprite> m_New_Sprite;
    Ref<GUIBase_Sprite> m_Sale_Sprite;
    Ref<GUIBase_Label> m_Sale_Label;
    Ref<GUIBase_Sprite> m_Unlocked_Sprite;
    std::unique_ptr<GuiShopUpgradeSprite> m_UpgradeSprite;
    Ref<GUIBase_Sprite> m_Gold_Sprite;
    Ref<GUIBase_Sprite> m_Name_Sprite;
    Ref<GUIBase_Label> m_Name_Label;
    Ref<GUIBase_Sprite> m_LockedOn;
    Ref<GUIBase_Label> m_RequiredRank_Label;
    Ref<GUIBase_Label> m_CountLabel;
};

}  // namespace game
