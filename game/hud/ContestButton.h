#pragma once
// One contest button on the HUD's engine-UI layer (the player sees these; the own-GUI buttons of
// the layout "Contest" stay hidden and carry the positions): the button's picture on this object,
// its pulsing ring and its success and fail marks. A touch that goes down on the picture presses
// the button: HudContest binds OnPress to its ContestButtonDelegate(k) when it is initialised.
//
// Level data: {"type": "ContestButton", "fields": {"Indicator": {"ref": ..., "component": "Image"},
// "IndicatorSuccess": ..., "IndicatorFail": ...}} beside an Image that takes rays.

#include <functional>

#include "engine/ui/PointerHandlers.h"
#include "game/foundation/Engine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ContestButton : public Component, public engine::IPointerDownHandler {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Image> IndicatorFail;
    Ref<engine::Image> IndicatorSuccess;
    Ref<engine::Image> Indicator;

    // Sets the image's alpha, its colour kept; nothing for none.
    static void FadeAlpha(engine::Image* image, float alpha);
    // The picture on this object.
    engine::Image* ButtonImage() const;

    void OnPointerDown(engine::PointerEventData& data) override;

    std::function<void()> OnPress;
};

}  // namespace game
