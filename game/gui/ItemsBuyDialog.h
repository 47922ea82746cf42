#pragma once
// The dialogs inside the engine-UI shop: buying an article, upgrading a weapon, and the notice that
// the player's funds fall short. Each keeps the article it was last opened for.

#include "game/foundation/Engine.h"
#include "game/playerdata/ShopItemId.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemsBuyDialog : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Text> Caption;
    Ref<engine::Button> CloseBtn, AcceptBtn;
    Ref<engine::Image> ItemImg, GoldIcon, MoneyIcon;
    Ref<engine::Text> PriceVal;

    // ----- State -----
    ShopItemId itemid = ShopItemId::EmptyId();

    void Start() override;
    void ShowInfo(const ShopItemId& id);
    // Short of funds: the missing-funds notice over this dialog, nothing bought. Otherwise buys,
    // saves the record, refreshes the article's tab and closes. Without an article: nothing.
    void OnAcceptButton();
    void OnCloseButton();
};

class WeaponsUpgradeDialog : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Text> Caption;
    Ref<engine::Button> CloseBtn, AcceptBtn;
    Ref<engine::Image> ItemImage;
    Ref<SceneObject> RequestRank;
    Ref<SceneObject> LockIcon;  // its text child shows the required rank
    Ref<engine::Text> OldDamage, NewDamage, OldAccuracy, NewAccuracy, OldClip, NewClip, OldRange, NewRange;
    Ref<engine::Text> UpgradeLevel, PriceVal;
    Ref<SceneObject> GoldItem, MoneyIcon;

    // ----- State -----
    ShopItemId itemid = ShopItemId::EmptyId();

    void Start() override;
    void SetInfo(const ShopItemId& id);
    // Short of funds: the missing-funds notice. Otherwise upgrades, saves, refreshes the guns tab
    // and closes. Without an article: nothing.
    void OnAcceptButton();
    void OnCloseButton();
};

class FundsNotEnoughDialog : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Text> Caption;
    Ref<engine::Button> CloseBtn;
    Ref<engine::Image> ItemImg;

    // ----- State -----
    ShopItemId itemid = ShopItemId::EmptyId();

    void Start() override;
    void SetInfo(const ShopItemId& id);
};

}  // namespace game
