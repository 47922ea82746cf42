#pragma once
// The notice of a new rank on the city's engine-UI canvas (EUIManager::PromotionDialog): the line
// "<text 1010250> <rank> <text 1010251>" and a mark for new goods in the shop. One button covers
// the screen; a tap closes the notice and the city controller goes on (PromotionClose).

#include "game/foundation/Engine.h"
#include "game/gui/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PromotionDialog : public UIScreen {
public:
    static constexpr int kBeforeRank = 1010250;  // text id of the line before the rank
    static constexpr int kAfterRank = 1010251;   // text id of the line after the rank

    Ref<engine::Text> Info;
    Ref<SceneObject> NewGoodsInShop;
    Ref<engine::Button> FullScreenButton;

    void Awake() override;
    // The line for the player's rank (the run-wide record's), the mark shown or hidden, the
    // promotion sound.
    void SetInfo(bool newGoodsInShop);
    // Only while it is in front (one tap continues once): closes, then CityManager::PromotionClose.
    void Close() override;
};

}  // namespace game
