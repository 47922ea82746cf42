/*
 * Runs the confirmation step of a purchase. The opener stores an article and a caption type first;
 * showing the popup then reads the article's data from ShopDataBridge and fills in the caption,
 * picture, sale tag and price. Accept checks the funds at the moment of the press and either
 * closes with Success or leads on to the missing-funds popup. No article or money changes hands
 * here: the opener acts on the result code it receives.
 */
#include "game/gui/GuiShopBuyPopup.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiShopNotFundsPopup.h"
#include "game/gui/IScreenOwner.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiShopBuyPopup>("GuiShopBuyPopup");

constexpr const char* kPivot = "ShopPopups";
constexpr const char* kLayout = "Buy_Layout";
constexpr const char* kNotFundsPopup = "NotFundsPopup";

// Without a text database the number itself is shown, so id 2030025 appears as "2030025" and not
// as an empty caption.
std::string TextOf(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::to_string(id);
}

}  // namespace

GuiShopBuyPopup* GuiShopBuyPopup::Instance() {
    return s_Instance.Get();
}

int GuiShopBuyPopup::CaptionId(E_BuyType type) {
    const int n = static_cast<int>(type);
    if (n < 0 || n > static_cast<int>(E_BuyType::ConvertFunds)) {
        PlatformLog::Error("Unhandled case: " + std::to_string(n));
        return 0;
    }
    // Relies on the caption texts having consecutive ids in enum order: Upgrade is 1, so it gives
    // 2030025 + 1 = 2030026.
    return TextID_BuyCaption + n;
}

void GuiShopBuyPopup::Awake() {
    s_Instance = this;
    ShopDataBridge::CreateInstance();
}

void GuiShopBuyPopup::OnDestroy() {
    // Clears the shared pointer only while it still names this popup, so a newer instance that has
    // already registered in Awake stays reachable.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiShopBuyPopup::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    m_Caption_Label = PrepareLabel(layout, "Caption_Label");
    m_BigThumbnail = GetWidget(layout, "BigThumbnail");
    // The button handlers keep a Ref and test it at each press, so a press that finds no popup
    // behind it does nothing.
    const Ref<GuiShopBuyPopup> self = this;
    PrepareButton(layout, "Back_Button", nullptr, [self](GUIBase_Widget*) {
        if (GuiShopBuyPopup* popup = self.Get()) popup->OnCloseButton();
    });
    PrepareButton(layout, "Accept_Button", nullptr, [self](GUIBase_Widget*) {
        if (GuiShopBuyPopup* popup = self.Get()) popup->OnAcceptButton();
    });
    m_Sale_Label = PrepareLabel(layout, "Sale_Label");
    m_Cost = std::make_unique<GuiShopFunds>(GetWidget(layout, "Cost_Sprite")->Owner().GetComponent<GUIBase_Sprite>());
    SetInitialized(true);
}

void GuiShopBuyPopup::OnGUI_Show() {
    // Returning here skips ShowLayout as well, so a show without an article does not bring up the
    // layout with the texts of an earlier one.
    if (m_BuyItemId.IsEmpty()) {
        PlatformLog::Error("Call SetBuyItem with valid item id first!");
        return;
    }
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(m_BuyItemId);
    if (GUIBase_Label* caption = m_Caption_Label.Get())
        caption->SetNewText(TextOf(m_CaptionID) + " " + TextOf(info.NameTextId));
    if (GUIBase_Widget* picture = m_BigThumbnail.Get()) picture->CopyMaterialSettings(info.SpriteWidget.Get());
    if (GUIBase_Label* sale = m_Sale_Label.Get()) {
        if (info.PriceSale) sale->SetNewText(info.DiscountTag);
        if (GUIBase_Widget* w = sale->Owner().GetComponent<GUIBase_Widget>()) w->Show(info.PriceSale, false);
    }
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), true);
    // After the layout's own show, which shows every widget it holds.
    if (m_Cost) {
        m_Cost->Show(true);
        m_Cost->SetValue(info.Cost, info.GoldCurrency, false);
    }
}

void GuiShopBuyPopup::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), false);
}

void GuiShopBuyPopup::OnGUI_Enable() {
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(true);
}

void GuiShopBuyPopup::OnGUI_Disable() {
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(false);
}

void GuiShopBuyPopup::OnAcceptButton() {
    if (ShopDataBridge::Instance().HaveEnoughMoney(m_BuyItemId)) {
        Close(E_PopupResultCode::Success);
        return;
    }
    // The missing-funds popup covers this one, which stays open beneath it.
    if (GuiShopNotFundsPopup* notFunds = GuiShopNotFundsPopup::Instance()) {
        notFunds->DesiredItem = m_BuyItemId;
        notFunds->IsUpgrade = false;
    }
    // The result handler is empty: whatever that popup ends with, this one takes no step by
    // itself, and the next press of Accept checks the funds again.
    if (IScreenOwner* owner = OwnerMenu())
        owner->ShowPopup(kNotFundsPopup, "", "", [](BasePopupScreen*, E_PopupResultCode) {});
}

void GuiShopBuyPopup::OnCloseButton() {
    Close(E_PopupResultCode::Cancel);
}

}  // namespace game
