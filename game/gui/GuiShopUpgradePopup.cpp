/*
 * Shows what a weapon's next upgrade costs and brings, and reports the player's answer as a popup
 * result; paying and upgrading happen elsewhere. OnGUI_Init stores the widgets, and OnGUI_Show
 * fills them from one ShopItemInfo taken for m_BuyItemId. Accept asks the shop service about the
 * money, then either closes with Success or hands the weapon to the missing-funds popup and opens
 * it on top. The weapon must be set before the popup is shown, and it is kept after closing, so
 * each opener has to set its own.
 */
#include "game/gui/GuiShopUpgradePopup.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiShopNotFundsPopup.h"
#include "game/gui/IScreenOwner.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiShopUpgradePopup>("GuiShopUpgradePopup");

constexpr const char* kPivot = "ShopPopups";
constexpr const char* kLayout = "Upgrade_Layout";
constexpr const char* kNotFundsPopup = "NotFundsPopup";

std::string TextOf(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::to_string(id);
}

// A null label is skipped, so one absent label does not stop the rest of the popup from being
// filled.
void SetLabel(const Ref<GUIBase_Label>& label, const std::string& text) {
    if (GUIBase_Label* l = label.Get()) l->SetNewText(text);
}

// Looks for the sprite on the widget's own object, not among its children. The result is null for
// a null widget, which GuiShopUpgradeSprite accepts as a root that draws nothing.
GUIBase_Sprite* SpriteOf(GUIBase_Widget* w) {
    return w != nullptr ? w->Owner().GetComponent<GUIBase_Sprite>() : nullptr;
}

}  // namespace

GuiShopUpgradePopup* GuiShopUpgradePopup::Instance() {
    return s_Instance.Get();
}

void GuiShopUpgradePopup::Awake() {
    s_Instance = this;
    ShopDataBridge::CreateInstance();
}

void GuiShopUpgradePopup::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

GUIBase_Label* GuiShopUpgradePopup::StatLabel(int index, bool next) const {
    const Ref<GUIBase_Label>* now[] = {&m_DamageLabel, &m_AccuracyLabel, &m_RangeLabel, &m_ClipLabel};
    const Ref<GUIBase_Label>* later[] = {&m_DamageLabel2, &m_AccuracyLabel2, &m_RangeLabel2, &m_ClipLabel2};
    if (index < 0 || index > 3) return nullptr;
    return (next ? later : now)[index]->Get();
}

void GuiShopUpgradePopup::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    m_Caption_Label = PrepareLabel(layout, "Caption_Label");
    m_BigThumbnail = GetWidget(layout, "BigThumbnail");
    const Ref<GuiShopUpgradePopup> self = this;
    PrepareButton(layout, "Back_Button", nullptr, [self](GUIBase_Widget*) {
        if (GuiShopUpgradePopup* popup = self.Get()) popup->OnCloseButton();
    });
    m_AcceptButton = PrepareButton(layout, "Accept_Button", nullptr, [self](GUIBase_Widget*) {
        if (GuiShopUpgradePopup* popup = self.Get()) popup->OnAcceptButton();
    });
    m_Sale_Label = PrepareLabel(layout, "Sale_Label");
    m_Cost = std::make_unique<GuiShopFunds>(SpriteOf(GetWidget(layout, "Cost_Sprite")));
    m_DamageLabel = PrepareLabel(layout, "DamageInfo_Label");
    m_AccuracyLabel = PrepareLabel(layout, "AccuracyInfo_Label");
    m_RangeLabel = PrepareLabel(layout, "RangeInfo_Label");
    m_ClipLabel = PrepareLabel(layout, "ClipInfo_Label");
    m_DamageLabel2 = PrepareLabel(layout, "DamageInfo_Label2");
    m_AccuracyLabel2 = PrepareLabel(layout, "AccuracyInfo_Label2");
    m_RangeLabel2 = PrepareLabel(layout, "RangeInfo_Label2");
    m_ClipLabel2 = PrepareLabel(layout, "ClipInfo_Label2");
    m_UpgradeSprite = std::make_unique<GuiShopUpgradeSprite>(SpriteOf(GetWidget(layout, "Upgrade_Sprite")));
    m_UpgradeSprite2 = std::make_unique<GuiShopUpgradeSprite>(SpriteOf(GetWidget(layout, "Upgrade2_Sprite")));
    m_LockedSprite = GetWidget(layout, "LockedSprite");
    // The rank label is a child of the lock picture, so OnGUI_Show makes both appear or vanish
    // with one call on the parent.
    m_RankLabel = GuiBaseUtils::GetChildLabel(m_LockedSprite.Get(), "Required_Label");
    SetInitialized(true);
}

void GuiShopUpgradePopup::OnGUI_Show() {
    // Without a weapon the layout is not shown and the widgets keep their earlier content.
    if (m_BuyItemId.IsEmpty()) {
        PlatformLog::Error("Call SetBuyItem with valid item id first!");
        return;
    }
    ShopDataBridge& shop = ShopDataBridge::Instance();
    const ShopItemInfo info = shop.GetItemInfo(m_BuyItemId);
    // With NextUpgrade 2 and MaxUpgrade 3 the caption is built as the first word, "2", the middle
    // word, "3/" and the weapon's name, joined by spaces.
    SetLabel(m_Caption_Label, TextOf(TextID_UpgradeCaption) + " " + std::to_string(info.NextUpgrade) + " " +
                                  TextOf(TextID_LevelOf) + " " + std::to_string(info.MaxUpgrade) + "/ " +
                                  TextOf(info.NameTextId));
    if (GUIBase_Widget* picture = m_BigThumbnail.Get()) picture->CopyMaterialSettings(info.SpriteWidget.Get());
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), true);
    // After the layout's own show, which shows every widget it holds.
    if (GUIBase_Label* sale = m_Sale_Label.Get()) {
        // The tag text is replaced only during a sale; otherwise the old text stays in the label,
        // which the next line hides.
        if (info.PriceSale) sale->SetNewText(info.DiscountTag);
        if (GUIBase_Widget* w = sale->Owner().GetComponent<GUIBase_Widget>()) w->Show(info.PriceSale, false);
    }
    if (m_Cost) {
        m_Cost->Show(true);
        m_Cost->SetValue(info.UpgradeCost, info.UpgradeGoldCurrency, false);
    }
    SetLabel(m_DamageLabel, ShopDataBridge::FormatDamage(info.WeaponDamage));
    SetLabel(m_AccuracyLabel, std::to_string(info.WeaponAccuracy));
    SetLabel(m_RangeLabel, std::to_string(info.WeaponRange));
    SetLabel(m_ClipLabel, std::to_string(info.WeaponClip));
    // The fields ending in Max fill the second column, the one StatLabel returns for the next
    // level.
    SetLabel(m_DamageLabel2, ShopDataBridge::FormatDamage(info.WeaponDamageMax));
    SetLabel(m_AccuracyLabel2, std::to_string(info.WeaponAccuracyMax));
    SetLabel(m_RangeLabel2, std::to_string(info.WeaponRangeMax));
    SetLabel(m_ClipLabel2, std::to_string(info.WeaponClipMax));
    // The mark for the present level needs an owned weapon above level 0, while the mark for the
    // next level is always on. An owned weapon at level 1 with NextUpgrade 2 therefore shows
    // "Level1" on the first sprite and "Level2" on the second.
    if (m_UpgradeSprite) m_UpgradeSprite->Show(info.Owned && info.Upgrade > 0, info.Upgrade);
    if (m_UpgradeSprite2) m_UpgradeSprite2->Show(true, info.NextUpgrade);
    // Reaching the rank exactly is enough: if the upgrade needs rank 5, a level 4 player sees the
    // lock with "5" and no Accept button, and a level 5 player sees the button and no lock.
    const bool rankTooLow = shop.PlayerLevel() < info.UpgradeRank;
    if (GUIBase_Widget* locked = m_LockedSprite.Get()) locked->Show(rankTooLow, true);
    if (rankTooLow) SetLabel(m_RankLabel, std::to_string(info.UpgradeRank));
    if (GUIBase_Button* accept = m_AcceptButton.Get())
        if (GUIBase_Widget* w = accept->Widget()) w->Show(!rankTooLow, true);
}

void GuiShopUpgradePopup::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), false);
}

void GuiShopUpgradePopup::OnGUI_Enable() {
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(true);
}

void GuiShopUpgradePopup::OnGUI_Disable() {
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(false);
}

void GuiShopUpgradePopup::OnAcceptButton() {
    // The money is checked at the press, not when the popup opens, so funds gained in the meantime
    // count at the next press.
    if (ShopDataBridge::Instance().HaveEnoughMoneyForUpgrade(m_BuyItemId)) {
        Close(E_PopupResultCode::Success);
        return;
    }
    // The missing-funds popup covers this one, which stays open beneath it.
    if (GuiShopNotFundsPopup* notFunds = GuiShopNotFundsPopup::Instance()) {
        // Both fields must be set before ShowPopup, because the other popup reads them while it is
        // being shown. IsUpgrade makes it ask for the upgrade's price instead of the article's.
        notFunds->DesiredItem = m_BuyItemId;
        notFunds->IsUpgrade = true;
    }
    // Caption and text are empty because that popup ignores them and builds its own. The handler
    // does nothing, as the player returns to this popup and can press Accept again.
    if (IScreenOwner* owner = OwnerMenu())
        owner->ShowPopup(kNotFundsPopup, "", "", [](BasePopupScreen*, E_PopupResultCode) {});
}

void GuiShopUpgradePopup::OnCloseButton() {
    Close(E_PopupResultCode::Cancel);
}

}  // namespace game
