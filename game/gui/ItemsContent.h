#pragma once
// The items tab's panel of the engine-UI shop: the selected gadget's name, picture, description,
// owned count, unlimited-use mark, rank lock, price and the buttons that apply. The character
// tab's panel (CharacterContent) has the same pieces.

#include "game/gui/Content.h"
#include "game/playerdata/ShopItemInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class EUIScroller;

class ItemsContent : public Content {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Text> ItemName;
    Ref<engine::Image> ItemImage;
    Ref<engine::Image> OwnedIcon;
    Ref<engine::Text> RequestRank;  // its parent object is the rank badge
    Ref<engine::Image> RequestFlag;
    Ref<engine::Text> PriceVal;  // its parent object is the price group
    Ref<engine::Image> GoldIcon;
    Ref<engine::Image> MoneyIcon;
    Ref<engine::Text> ItemInfo;  // the description
    Ref<engine::Button> EquipBtn, CloseBtn, BuyBtn, UpgradeBtn, LockedBtn, MaxedBtn;
    Ref<engine::Text> OwnedCount;
    Ref<SceneObject> InfiniteUse;
    Ref<engine::Button> OwnedBtn;
    Ref<EUIScroller> itemScroller;

    // ----- State -----
    ShopItemId currentShopItemId = ShopItemId::EmptyId();

    // Binds the buttons to the shop and takes the picture's animation.
    void Start() override;

    void ShowCurrentInfo(const ShopItemId& id) override;
    // The panel for `id` from its information record.
    virtual void ShowInfo(const ShopItemId& id, const ShopItemInfo& info);
    // Refills the strip's selected tile and deselects it (the panel is refilled next frame).
    void UpdateItemInfo();

protected:
    // The pieces both panels show alike.
    void ShowCommon(const ShopItemId& id, const ShopItemInfo& info);
    virtual void OnBuy();

private:
    ShopItemInfo m_Info;  // the record ShowCurrentInfo refills, keeping the room of its texts
};

// The character upgrades tab's panel: as the items panel, without the unlimited-use mark; an
// upgrade is bought once.
class CharacterContent : public ItemsContent {
public:
    void ShowInfo(const ShopItemId& id, const ShopItemInfo& info) override;

protected:
    void OnBuy() override;
};

}  // namespace game
