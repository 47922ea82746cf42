/*
 * Drives a shop dialog for one station at a time: it finds the dialog's widgets, fills them from
 * the station and reports a press of the buy button through the station's callback. Init has to
 * run first, because it caches the widgets and the resting position that later calls start from.
 * The public ShowIngameBuy stores station and callback, then hands over to the private overload,
 * which animates the layout and fills in the details. m_ShowIngameBuy records whether the panel is
 * wanted, apart from whether the HUD is visible, so ShowWidgets can bring an open panel back after
 * the HUD was hidden.
 */
#include "game/hud/HudIngameBuy.h"

#include <string>

#include "game/city/CityGUIResources.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/IngameBuy.h"

namespace game {
namespace {

std::string LocalText(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string();
}

// The text with its first `marker` replaced by `value`.
std::string Replace(std::string text, const std::string& marker, const std::string& value) {
    // Text without the marker comes back unchanged, so an empty string from LocalText stays empty.
    // With marker "%d" and value "250", "Cash: %d" becomes "Cash: 250"; a second marker would stay
    // as it is.
    if (const size_t at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

void SetColor(GUIBase_Label* label, const Color& colour) {
    GUIBase_Widget* widget = label != nullptr ? label->Widget() : nullptr;
    if (widget == nullptr || widget->m_Color == colour) return;
    widget->m_Color = colour;
    widget->SetModify();
}

void SetScale(GUIBase_Label* label, float scale) {
    GUIBase_Widget* widget = label != nullptr ? label->Widget() : nullptr;
    if (widget == nullptr) return;
    const Vector3 s(scale, scale, 1.f);
    // The length is squared, so 1e-8 means scales closer than 0.0001 count as equal and the widget
    // is not marked as modified.
    if ((widget->GetTransform().LocalScale() - s).SqrMagnitude() < 1e-8f) return;
    widget->GetTransform().SetLocalScale(s);
    widget->SetModify();
}

void ShowLabel(GUIBase_Label* label, bool show) {
    HudWidgets::Show(label != nullptr ? label->Widget() : nullptr, show, true);
}

}  // namespace

const Color HudIngameBuy::kCaptionEnabled = Color::White();
const Color HudIngameBuy::kCaptionDisabled = Color(0.5f, 0.5f, 0.5f, 1.f);

IngameBuy* HudIngameBuy::Station() const { return m_IngameBuyComponent.Get(); }
GUIBase_Layout* HudIngameBuy::Dialog() const { return m_Dialog.Get(); }
GUIBase_Button* HudIngameBuy::BuyButton() const { return m_BuyButton.Get(); }
GUIBase_Label* HudIngameBuy::CostLabel() const { return m_Cost.Get(); }
GUIBase_Label* HudIngameBuy::MoneyLabel() const { return m_Money.Get(); }
GUIBase_Label* HudIngameBuy::DescriptionLabel() const { return m_Description.Get(); }
GUIBase_Label* HudIngameBuy::NotEnoughMoneyLabel() const { return m_NotEnoughMoney.Get(); }
GUIBase_Label* HudIngameBuy::ButtonCaption() const { return m_ButtonText.Get(); }
GUIBase_Widget* HudIngameBuy::Picture() const { return m_Image.Get(); }

void HudIngameBuy::Init() {
    GUIBase_Layout* layout = FindLayout(s_PivotMainName, s_LayoutMainName);
    m_Dialog = layout;
    m_OpenSound = Resources::Load<AudioClip>(kOpenSound);
    // Without the layout the widget references stay unset; the other methods test them for null
    // and skip what they cannot draw.
    if (layout == nullptr) return;
    // Read once, while no show or hide routine has touched the layout. Reading it at each opening
    // could pick up a position from the middle of an animation.
    m_OrigPos = layout->GetTransform().Position();
    m_ButtonText = GuiBaseUtils::PrepareLabel(layout, "Button_Caption");
    m_BuyButton = GuiBaseUtils::GetButton(layout, "Button_Ok");
    m_Cost = GuiBaseUtils::PrepareLabel(layout, "Item_Cost");
    m_Description = GuiBaseUtils::PrepareLabel(layout, "Item_Description");
    m_Image = HudWidgets::Widget(layout, "Item_Picture");
    m_Money = GuiBaseUtils::PrepareLabel(layout, "Inventory_Money");
    m_NotEnoughMoney = GuiBaseUtils::PrepareLabel(layout, "Item_NotEnoughMoney");
    m_Parent = HudWidgets::Widget(layout, "Parent");
}

void HudIngameBuy::ShowIngameBuy(IngameBuy* station, IngameBuyCallback closeCallback) {
    m_IngameBuyComponent = station;
    m_Callback = std::move(closeCallback);
    // The delegate looks up m_Callback when the button is pressed, not now, so it reaches the
    // callback of the station served at that moment.
    if (GUIBase_Button* button = m_BuyButton.Get()) button->RegisterTouchDelegate([this] { CloseDialog(); });
    ShowIngameBuy(true);
}

void HudIngameBuy::HideIngameBuy(IngameBuy* station) {
    // A station that is no longer the served one stops here, so its late call leaves the newer
    // station's panel and callback alone.
    if (station != nullptr && station != m_IngameBuyComponent.Get()) return;
    ShowIngameBuy(false);
    m_IngameBuyComponent = nullptr;
    m_Callback = nullptr;
}

// Reports the press and does not hide the panel itself; closing is up to the callback. With no
// callback stored, the press does nothing.
void HudIngameBuy::CloseDialog() {
    // The callback closes the panel, which drops it: call a copy.
    if (const IngameBuyCallback callback = m_Callback) callback(true);
}

void HudIngameBuy::SimulateIngameBuyAccept() {
    // The flag alone is not enough: it stays true while the HUD is hidden, and the key must not
    // buy from a panel the player cannot see.
    if (!m_ShowIngameBuy || !IsEnabled() || !IsVisible()) return;
    CloseDialog();
}

void HudIngameBuy::ShowIngameBuy(bool show) {
    // Set before the visibility test, so a request made while the HUD is hidden is remembered and
    // ShowWidgets acts on it later. On closing, it also stops the 200 ms refresh and the accept
    // key while the panel is still shrinking.
    m_ShowIngameBuy = show;
    if (!IsVisible()) return;
    GUIBase_Layout* layout = m_Dialog.Get();
    if (layout == nullptr) return;
    // A show or hide may still be running. It is stopped and position, scale and alpha go back to
    // their resting values, so the new animation does not start from a half-finished state.
    layout->StopAllRoutines();
    layout->GetTransform().SetPosition(m_OrigPos);
    layout->GetTransform().SetLocalScale(Vector3(1.f, 1.f, 1.f));
    layout->m_FadeAlpha = 1.f;
    layout->StartRoutine(
        CityGUIResources::InternalShowHideDialog(layout, m_OrigPos, show ? kShowTime : kHideTime, show, 0.f));
    // Closing needs no new content: the old picture and texts stay on the panel while it shrinks
    // out.
    if (!show) return;
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && m_OpenSound) gui->PlayOneShot(m_OpenSound);
    HudWidgets::Show(m_Parent.Get(), true, true);
    UpdateIngameBuyData(true);
    const IngameBuy* station = m_IngameBuyComponent.Get();
    if (GUIBase_Widget* picture = m_Image.Get())
        if (const GUIBase_Widget* icon = station != nullptr ? station->GetIcon() : nullptr)
            picture->CopyMaterialSettings(icon);
    if (GUIBase_Label* description = m_Description.Get(); description != nullptr && station != nullptr) {
        std::string text = LocalText(station->Description());
        // An id of 0 means there is no extra name, and the description is shown just as the
        // database gives it.
        if (const int name = station->GetAdditionalDescription(); name != 0) text = Replace(text, "%s", LocalText(name));
        description->SetNewText(text);
    }
}

void HudIngameBuy::UpdateIngameBuyData(bool force) {
    const IngameBuy* station = m_IngameBuyComponent.Get();
    if (station == nullptr) return;
    const CanBuy check = station->IsBuyPossible();
    if (GUIBase_Label* cost = m_Cost.Get()) {
        // With health or ammo full, the price line carries a sentence at normal size. Otherwise a
        // cost of 50 is shown as "50 $", enlarged to 1.2.
        if (check == CanBuy::HealthFull || check == CanBuy::AmmoFull) {
            cost->SetNewText(LocalText(check == CanBuy::HealthFull ? kTextHealthFull : kTextAmmoFull));
            SetScale(cost, 1.f);
        } else {
            cost->SetNewText(std::to_string(station->GetCost()) + " $");
            const GUIBase_Widget* widget = cost->Widget();
            // The scale is only ever raised here; a label already at 1.2 or more keeps its size.
            if (widget != nullptr && widget->GetTransform().LocalScale().x < kCostScale) SetScale(cost, kCostScale);
        }
    }
    if (GUIBase_Label* money = m_Money.Get())
        money->SetNewText(Replace(LocalText(kTextMoney), "%d", std::to_string(station->GetPPIMoney())));
    // Redone when the check's answer changes, not only when the button's state does: from "health
    // full" to "not enough money" the button stays disabled but the missing-money line must show.
    if (!force && m_ShownCheck == static_cast<int>(check)) return;
    m_ShownCheck = static_cast<int>(check);
    const bool possible = check == CanBuy::Yes;
    if (GUIBase_Button* button = m_BuyButton.Get()) button->SetDisabled(!possible);
    SetColor(m_ButtonText.Get(), possible ? kCaptionEnabled : kCaptionDisabled);
    GUIBase_Label* notEnough = m_NotEnoughMoney.Get();
    if (check == CanBuy::NotEnoughMoney) {
        if (notEnough != nullptr) notEnough->SetNewText(kTextNotEnoughMoney);
        ShowLabel(notEnough, true);
    } else {
        ShowLabel(notEnough, false);
    }
}

void HudIngameBuy::LateUpdate200ms() {
    if (IsVisible() && m_ShowIngameBuy) UpdateIngameBuyData(false);
}

void HudIngameBuy::ShowWidgets(bool on) {
    GUIBase_Layout* layout = m_Dialog.Get();
    QVGuiManager* gui = QVGuiManager::Instance();
    if (layout == nullptr) return;
    // A HUD that comes back must not open a panel nobody asked for, so the layout is hidden here
    // even when `on` is true.
    if (!m_ShowIngameBuy) {
        if (gui != nullptr) gui->ShowLayout(layout, false);
        return;
    }
    if (gui != nullptr) gui->ShowLayout(layout, on);
    HudWidgets::Show(m_Parent.Get(), on, true);
    // The periodic refresh pauses while the HUD is hidden, so the figures may be out of date by
    // now.
    if (on) UpdateIngameBuyData(true);
}

}  // namespace game
