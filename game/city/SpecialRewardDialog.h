#pragma once
// The notice of a special reward granted with a mission on the city's engine-UI canvas
// (EUIManager::SpecialRewardDialog): the amount, the name and the picture of the reward. One button
// covers the screen; a tap closes the notice and the city controller goes on (SpecialRewardClose).

#include "game/city/CityGUIDialogs.h"
#include "game/foundation/Engine.h"
#include "game/gui/UIScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SpecialRewardDialog : public UIScreen {
public:
    Ref<engine::Text> ItemName;
    Ref<engine::Image> ItemImage;
    Ref<engine::Text> Amount;
    Ref<engine::Button> FullScreenButton;

    void Awake() override;
    // Amount and name as given; the picture is the item sprite the reward names (the image is left
    // as it was when the reward names none or no item sprite has that name); the reward sound.
    void SetInfo(const CityGUIDialogs::SpecialRewardInfo& rewardInfo);
    // Only while it is in front (one tap continues once): closes, then
    // CityManager::SpecialRewardClose.
    void Close() override;
};

}  // namespace game
