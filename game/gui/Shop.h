#pragma once
// The city's shop on the engine's UI layer, registered as "Shop" on the city's screen stack: three
// tabs (guns, items, character upgrades), each a content panel with its own tile strip, and three
// dialogs inside the screen: buy, weapon upgrade and missing funds. The player's record is saved
// when the shop closes, when the equip button is used and after each buy or upgrade.

#include "game/gui/UIScreen.h"
#include "game/playerdata/ShopItemId.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class CharacterContent;
class EUIScroller;
class FundsNotEnoughDialog;
class GunsContent;
class ItemsBuyDialog;
class ItemsContent;
class WeaponsUpgradeDialog;

class Shop : public UIScreen {
public:
    static constexpr std::string_view kScreenName = "Shop";

    // ----- Data (set in the scene) -----
    Ref<engine::Image> MidBg;
    Ref<SceneObject> Header;
    Ref<engine::Button> GunsBtn, ItemsBtn, CharacterBtn;  // each has a child "grey" marking the active tab
    Ref<engine::Button> CloseBtn, back_btn;
    Ref<game::GunsContent> GunsContent;
    Ref<game::ItemsContent> ItemsContent;
    Ref<game::CharacterContent> CharacterContent;
    Ref<SceneObject> GunsInfo, ItemsInfo, CharacterInfo;
    Ref<EUIScroller> GunsScroller, ItemsScoller, CharacterScoller;
    Ref<game::ItemsBuyDialog> ItemsBuyDialog;
    Ref<game::FundsNotEnoughDialog> FundsNotEnoughDialog;
    Ref<game::WeaponsUpgradeDialog> WeaponsUpgradeDialog;

    // The live shop; null when none (cleared when it is destroyed).
    static Shop* Instance();

    void Awake() override;
    // Refreshes the three strips (their windows' tiles are selected again).
    void OnEnable() override;
    // The guns tab; the tab and close buttons bound; the strips filled.
    void Start() override;
    void OnDestroy() override;

    // The first time registers as "Shop" on the city's screen stack; then shows "Shop".
    void Show() override;
    // The screen's close, then the player's record saved.
    void Close() override;

    void ShowGunsContent();
    void ShowItemsContent();
    void ShowCharacterContent();

    // Saves the record and shows the loadout screen.
    void OnEquipBtn();
    void OnGunsBuyButton();
    void OnItemsBuyButton();
    void OnCharacterBuyButton();
    void OnGunsUpgradeButton();

    void ShowBuyWeaponsDialog();
    void HideBuyWeaponsDialog();
    void ShowBuyItemsDialog();
    void HideBuyItemsDialog();
    void ShowBuyCharacterDialog();
    void HideBuyCharacterDialog();
    void ShowWeaponsUpgradeDialog();
    void HideWeaponsUpgradeDialog();
    // Over the dialog beneath, which stays open: the item's tab strip hidden while it shows.
    void ShowFundsNotEnoughDialog(const ShopItemId& id);
    void HideFundsNotEnoughDialog(const ShopItemId& id);

    // Shows the tab of the article's kind (guns, items, character) and turns that tab's strip to
    // the article: at once, or, before the shop's first start, once the start has filled the strips.
    // An empty key shows only the tab of its kind; a weapon's key without a tile leaves the strip.
    void ShowArticle(const ShopItemId& id);

    // The tab's information object of an article's kind, and its strip.
    SceneObject* InfoOf(const ShopItemId& id) const;
    EUIScroller* ScrollerOf(const ShopItemId& id) const;

private:
    void ShowTab(int tab);
    void ShowBuyDialog(SceneObject* info, const ShopItemId& id);
    void HideBuyDialog(SceneObject* info);
    bool m_Registered = false;
    bool m_Started = false;
    bool m_TabChosen = false;  // a tab was chosen before the first start, which keeps it
    ShopItemId m_PendingArticle = ShopItemId::EmptyId();  // turned to once the strips are filled
    static inline Ref<Shop> s_Instance;
};

// Saves the player's record of the run's game; false (logged) without a game.
bool SaveShopPlayerRecord();

}  // namespace game
