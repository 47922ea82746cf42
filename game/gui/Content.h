#pragma once
// Base of the content panels of the engine-UI shop and loadout screens: the panel that shows the
// article whose tile the strip selected, with a picture animation replayed on each selection.

#include "game/foundation/Engine.h"
#include "game/playerdata/ShopItemId.h"

namespace engine {
class Image;
class TweenAnimation;
}  // namespace engine

namespace game {

class Content : public Component {
public:
    ~Content() override = 0;

    // Fills the panel for `id` (called by the strip when a tile becomes the selected one).
    virtual void ShowCurrentInfo(const ShopItemId& id) = 0;
    // Rewinds the picture's animation and plays it forward; nothing without one.
    void AutoPlayGunAnim();

    // ----- State -----
    Ref<engine::TweenAnimation>
        imageTweenAnimation;  // taken from the item picture when started; may be unset

protected:
    // Takes the picture's animation from `picture`'s object.
    void TakePictureAnimation(const engine::Image* picture);
};

}  // namespace game
