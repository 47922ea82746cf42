#pragma once
// The daily bonus notice on the city's engine-UI canvas (EUIManager::DailyRewardDialog): three
// rewards with their pictures, the gold of the daily bonus mission ("+<step>"), a threefold mark in
// the arena slot ("+3x") and 3 casino chips ("+3"). It is filled each time it comes in front. One
// button covers the screen; a tap closes the notice and the city controller grants the bonus
// (DailyRewardClose).

#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/UIScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GUIBase_Widget;

class DailyRewardDialog : public UIScreen {
public:
    // The own-GUI template whose widgets "Reward1".."Reward3" name the three pictures.
    static constexpr const char* kTemplatePath = "DailyReward/DailyReward";
    static constexpr int kArenaTimes = 3;  // the arena slot's mark
    static constexpr int kChips = 3;       // casino chips of the bonus

    Ref<engine::Image> GoldImage;
    Ref<engine::Text> GoldValue;
    Ref<engine::Image> ArenaImage;
    Ref<engine::Text> AreaValue;
    Ref<engine::Image> ChipsImage;
    Ref<engine::Text> ChipsValue;
    Ref<engine::Button> FullScreenButton;

    void Awake() override;
    // SetInfo, then the plain activation.
    void Active() override;
    // The pictures from the template (a missing template is logged and nothing is filled; a name
    // that matches no item sprite keeps the picture), the three values, the reward sound.
    void SetInfo();
    // Only while it is in front (one tap takes the bonus once): closes, then
    // CityManager::DailyRewardClose.
    void Close() override;

    // The first widget among the children of `layout` named `name`; null for none.
    static GUIBase_Widget* GetWidget(SceneObject& layout, const std::string& name);
};

}  // namespace game
