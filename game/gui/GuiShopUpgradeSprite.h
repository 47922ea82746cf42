#pragma once
// A weapon's upgrade level drawn on the own GUI: three child sprites "Level1".."Level3" of a root
// sprite, of which at most one shows at a time (it names the level; level 0 shows none). Used by
// the shop's tiles, its information panel, the upgrade popup and the loadout's weapon slots.

#include <array>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Sprite;
class GUIBase_Widget;

class GuiShopUpgradeSprite {
public:
    static constexpr int kLevelCount = 3;

    // A missing mark is reported ("Sprite 'Level2' not found under upgrade sprite: <root>") and is
    // left out when the marks are drawn; a null root draws nothing.
    explicit GuiShopUpgradeSprite(GUIBase_Sprite* rootSprite);

    // Shows or hides the root (not its children), sets the level and redraws the marks.
    void Show(bool on, int level);
    // A level above 3 is logged ("Not enough sprites. Trying to set ...") and the level stays.
    void SetLevel(int level);
    // Mark n shows (with its children) exactly when n is the level and the marks are on.
    void ShowLevelSprite();

    int CurrentLevel() const { return m_CurrentLevel; }
    bool IsOn() const { return m_On; }

private:
    GUIBase_Widget* RootWidget() const;

    Ref<GUIBase_Sprite> m_RootSprite;
    std::array<Ref<GUIBase_Sprite>, kLevelCount> m_Levels;
    int m_CurrentLevel = 0;  // 1..3; 0 shows none
    bool m_On = false;
};

}  // namespace game
