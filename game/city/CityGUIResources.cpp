#include "game/city/CityGUIResources.h"

#include <cstdlib>

#include "game/gui/GUIBase_Label.h"

namespace game {

int CityGUIResources::NextNumber(int initValue, int finalValue, int current) {
    const int difference = std::abs(finalValue - initValue);
    const int step = difference <= kNumberSteps ? 1 : (difference + kNumberSteps - 1) / kNumberSteps;
    if (finalValue >= current) return current + step < finalValue ? current + step : finalValue;
    return current - step > finalValue ? current - step : finalValue;
}

Routine CityGUIResources::AnimateNumber(int initValue, int finalValue, AnimatedNumber number,
                                        std::string suffix) {
    if (number.Label() == nullptr) co_return;
    if (initValue == finalValue) {
        number.Label()->SetNewText(std::to_string(finalValue) + suffix);
        co_return;
    }
    const Vector3 kept = number.OrigScale();
    float scale = kNumberStartScale;
    const float shrink = (kNumberStartScale - 1.f) / static_cast<float>(kNumberSteps);
    int current = initValue;
    while (current != finalValue) {
        current = NextNumber(initValue, finalValue, current);
        GUIBase_Label* label = number.Label();
        if (label == nullptr) co_return;
        label->SetNewText(std::to_string(current) + suffix);
        label->GetTransform().SetLocalScale(kept * scale);
        scale = scale - shrink > 1.f ? scale - shrink : 1.f;
        co_await engine::WaitRealSeconds(kNumberStepTime);
    }
    number.RestoreOrigScale();
    co_await engine::WaitRealSeconds(kNumberEndWait);
}

}  // namespace game
