#pragma once
// The casino's prize dialog on the city's engine-UI canvas (EUICasino::RewardDialog): the prize's
// picture, name and "+amount". One button covers the whole dialog (and so the casino's spin and
// close buttons); a tap closes it (Casino::CloseReward). The prize was paid with its spin, so the
// dialog only shows it.

#include <string>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CasinoRewardDialog : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Image> ItemImage;
    Ref<engine::Text> ItemNmae;  // the prize's name (the field's name is spelled so in the scene data)
    Ref<engine::Text> Amount;
    Ref<engine::Button> FullScreenButton;

    // The full-screen button is wired to Close.
    void Awake() override;

    // Name (a text id), "+amount" and the item sprite named `image` (left as it was when no sprite
    // has that name); then the dialog shows.
    void Show(int name, int amount, const std::string& image);
    // Only while shown: the casino hears of it (Casino::CloseReward), then the dialog hides.
    void Close();
    bool IsShown() const;
};

}  // namespace game
