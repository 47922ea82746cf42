#pragma once
// The price display of the shop's popups: a root sprite with the amount ("Funds_Label") and the
// currency marks ("Gold_Sprite", "Money_Sprite") among its children.

#include "game/foundation/Engine.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class GUIBase_Label;
class GUIBase_Sprite;

class GuiShopFunds {
public:
    // What is missing under the root is reported and left out.
    explicit GuiShopFunds(GUIBase_Sprite* rootSprite);

    // Shows or hides the root with its children.
    void Show(bool on);
    // The amount as a decimal number ("+" in front when plusSign); the gold mark for gold, the
    // money mark otherwise.
    void SetValue(int cost, bool gold, bool plusSign);

    GUIBase_Label* FundsLabel() const { return m_FundsLabel.Get(); }

private:
    Ref<GUIBase_Sprite> m_RootSprite;
    Ref<GUIBase_Label> m_FundsLabel;
    Ref<GUIBase_Sprite> m_SpriteGold;
    Ref<GUIBase_Sprite> m_SpriteMoney;
};

}  // namespace game
