#pragma once
// The settings fields every kind of record shares, over the identifier enum of the kind
// (E_ItemID, E_UpgradeID, E_FundID, E_WeaponID). Each concrete record class registers these
// fields together with its own.

#include <string>
#include <type_traits>

#include "game/gui/GUIBase_Widget.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/SettingsBase.h"

namespace game {

template <class Key>
class Settings : public SettingsBase {
    static_assert(std::is_enum_v<Key>, "Settings<Key>: Key is an identifier enum");

public:
    Key ID = static_cast<Key>(0);  // registry key
    int Name = 0;                  // text id of the display name
    int Description = 0;           // text id of the description
    int Rank = 0;                  // player rank from which the thing can be bought
    // Template objects carrying the thing's icon widget for the shop and dialogs, and for the HUD.
    Ref<Transform> ShopWidgetPrefab;
    Ref<Transform> HudWidgetPrefab;
    int SaleInPercent = 0;  // sale percentage shown on fund packs, 0..100
    bool NewInShop = false;
    std::string ImageName;  // the sprite on the engine's UI layer

    // The icon widgets on the two templates (the own GUI's shop and dialogs copy their material and
    // rectangle); null when the reference is empty.
    GUIBase_Widget* ShopWidget() const { return WidgetOf(ShopWidgetPrefab); }
    GUIBase_Widget* HudWidget() const { return WidgetOf(HudWidgetPrefab); }

    std::string GetIdAsStr() const override { return EnumText::Name(ID); }

private:
    static GUIBase_Widget* WidgetOf(const Ref<Transform>& prefab) {
        const Transform* t = prefab.Get();
        return t != nullptr ? t->Owner().GetComponent<GUIBase_Widget>() : nullptr;
    }
};

}  // namespace game
