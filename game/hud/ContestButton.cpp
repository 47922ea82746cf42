#include "game/hud/ContestButton.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

const auto s_type = ComponentType<ContestButton>("ContestButton")
                        .Field("IndicatorFail", &ContestButton::IndicatorFail)
                        .Field("IndicatorSuccess", &ContestButton::IndicatorSuccess)
                        .Field("Indicator", &ContestButton::Indicator);

}  // namespace

void ContestButton::FadeAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) return;
    Color colour = image->GetColor();
    if (colour.a == alpha) return;
    colour.a = alpha;
    image->SetColor(colour);
    image->SetDirty();
}

engine::Image* ContestButton::ButtonImage() const { return Owner().GetComponent<engine::Image>(); }

void ContestButton::OnPointerDown(engine::PointerEventData& /*data*/) {
    // A copy: the press may end the contest, which rebinds nothing but may run any callback.
    if (const std::function<void()> press = OnPress) press();
}

}  // namespace game
