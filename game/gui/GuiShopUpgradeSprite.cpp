/*
 * Turns an upgrade level into one visible mark under a root sprite. The level and the on flag are
 * the whole state, and ShowLevelSprite redraws every mark from them.
 */
#include "game/gui/GuiShopUpgradeSprite.h"

#include <string>

#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"

namespace game {

GuiShopUpgradeSprite::GuiShopUpgradeSprite(GUIBase_Sprite* rootSprite) : m_RootSprite(rootSprite) {
    GUIBase_Widget* root = RootWidget();
    if (root == nullptr) return;
    for (int n = 1; n <= kLevelCount; ++n) {
        // Names count from 1 and slots from 0, so "Level1" goes into slot 0. A missing mark leaves
        // a null slot.
        const std::string name = "Level" + std::to_string(n);
        GUIBase_Sprite* mark = GuiBaseUtils::GetChildSprite(root, name);
        if (mark == nullptr)
            Log::Error(E_LogGroup::Quill, "Sprite '" + name + "' not found under upgrade sprite: " + root->Name());
        m_Levels[static_cast<size_t>(n - 1)] = mark;
    }
}

GUIBase_Widget* GuiShopUpgradeSprite::RootWidget() const {
    const GUIBase_Sprite* root = m_RootSprite.Get();
    return root != nullptr ? root->Widget() : nullptr;
}

void GuiShopUpgradeSprite::Show(bool on, int level) {
    m_On = on;
    if (GUIBase_Widget* root = RootWidget()) root->Show(on, false);
    SetLevel(level);
    // Needed when SetLevel refuses the level and returns before drawing: Show(false, 5) at level 2
    // keeps the 2, and this call hides its mark.
    ShowLevelSprite();
}

void GuiShopUpgradeSprite::SetLevel(int level) {
    if (level > kLevelCount) {
        Log::Error(E_LogGroup::Quill, "Not enough sprites. Trying to set " + std::to_string(level) +
                                          " sprites count: " + std::to_string(kLevelCount));
        return;
    }
    m_CurrentLevel = level;
    ShowLevelSprite();
}

void GuiShopUpgradeSprite::ShowLevelSprite() {
    for (int n = 1; n <= kLevelCount; ++n) {
        const GUIBase_Sprite* mark = m_Levels[static_cast<size_t>(n - 1)].Get();
        if (mark == nullptr) continue;
        // At level 2 with the marks on, "Level2" shows and the other two are hidden; a level of 0
        // or less matches none.
        if (GUIBase_Widget* widget = mark->Widget()) widget->Show(m_On && n == m_CurrentLevel, true);
    }
}

}  // namespace game
