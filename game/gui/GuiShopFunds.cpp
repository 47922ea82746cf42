/*
 * Writes a price into child widgets that the constructor looks up once by name; later calls pass
 * over a part that was not found.
 */
#include "game/gui/GuiShopFunds.h"

#include <string>

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"

namespace game {
namespace {

GUIBase_Widget* WidgetOf(const Component* c) {
    return c != nullptr ? c->Owner().GetComponent<GUIBase_Widget>() : nullptr;
}

}  // namespace

GuiShopFunds::GuiShopFunds(GUIBase_Sprite* rootSprite) : m_RootSprite(rootSprite) {
    GUIBase_Widget* root = WidgetOf(rootSprite);
    if (root == nullptr) return;
    m_FundsLabel = GuiBaseUtils::GetChildLabel(root, "Funds_Label");
    m_SpriteGold = GuiBaseUtils::GetChildSprite(root, "Gold_Sprite");
    m_SpriteMoney = GuiBaseUtils::GetChildSprite(root, "Money_Sprite");
}

// Turning the root on with its children brings up both currency marks, so SetValue has to follow
// Show(true) to leave just one.
void GuiShopFunds::Show(bool on) {
    if (GUIBase_Widget* root = WidgetOf(m_RootSprite.Get())) root->Show(on, true);
}

void GuiShopFunds::SetValue(int cost, bool gold, bool plusSign) {
    // A cost of 250 becomes "250", or "+250" with plusSign.
    if (GUIBase_Label* label = m_FundsLabel.Get()) label->SetNewText((plusSign ? "+" : "") + std::to_string(cost));
    if (GUIBase_Widget* w = WidgetOf(m_SpriteGold.Get())) w->Show(gold, false);
    if (GUIBase_Widget* w = WidgetOf(m_SpriteMoney.Get())) w->Show(!gold, false);
}

}  // namespace game
