#include "game/city/CityGUIResources.h"

#include <cstdlib>

#include <algorithm>

#include "engine/render/Screen.h"
#include "game/city/CityManager.h"
#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/QVGuiManager.h"

namespace game {

CityGUIResources::CityGUIResources(PlayerPersistantInfo* record) {
    GUIBase_Pivot* pivot = nullptr;
    if (QVGuiManager* gui = QVGuiManager::Instance()) {
        pivot = gui->GetPivot(kPivotName);  // a missing pivot is reported by the look-up
    } else {
        Log::Warning(E_LogGroup::Quill, std::string("CityGUIResources: no GUI manager in the city; the pivot '") +
                                            kPivotName + "' and the HUD status bar's layout are left out");
    }
    m_StatusBar.Init(pivot, record);
}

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

namespace {

void ShowLayout(GUIBase_Layout& layout, bool show) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) {
        gui->ShowLayout(&layout, show);
    } else {
        layout.ShowImmediate(show, false);
    }
}

// The layout at `scale` about the screen centre (own-GUI space: pixels from the top-left corner).
void Place(GUIBase_Layout& layout, Vector3 origPos, float scale, float alpha) {
    const Vector3 centre(static_cast<float>(engine::Screen::Width()) * 0.5f,
                         static_cast<float>(engine::Screen::Height()) * 0.5f, origPos.z);
    Transform& transform = layout.GetTransform();
    transform.SetPosition(centre + (origPos - centre) * scale);
    transform.SetLocalScale(Vector3(scale, scale, 1.f));
    layout.m_FadeAlpha = alpha;
}

}  // namespace

float CityGUIResources::DialogScale(float progress, bool show) {
    const float p = std::clamp(progress, 0.f, 1.f);
    const float grown = kDialogSmallScale + (1.f - kDialogSmallScale) * p;
    return show ? grown : 1.f - (1.f - kDialogSmallScale) * p;
}

float CityGUIResources::DialogAlpha(float progress, bool show) {
    const float faded = std::clamp(std::clamp(progress, 0.f, 1.f) * kDialogFadeSpeed, 0.f, 1.f);
    return show ? faded : 1.f - faded;
}

Routine CityGUIResources::InternalShowHideDialog(Ref<GUIBase_Layout> layout, Vector3 origPos, float totalTime,
                                                 bool show, float initDelay) {
    if (initDelay > 0.f) co_await engine::WaitRealSeconds(initDelay);
    if (layout.IsNull()) co_return;
    if (show) ShowLayout(*layout, true);
    for (float t = 0.f; totalTime > 0.f && t < totalTime; t += kDialogStepTime) {
        if (layout.IsNull()) co_return;
        const float progress = t / totalTime;
        Place(*layout, origPos, DialogScale(progress, show), DialogAlpha(progress, show));
        co_await engine::WaitRealSeconds(kDialogStepTime);
    }
    if (layout.IsNull()) co_return;
    if (!show) ShowLayout(*layout, false);
    Place(*layout, origPos, 1.f, 1.f);
}

Routine CityGUIResources::Reset(Ref<GUIBase_Layout> layout, Vector3 origPos) {
    if (GUIBase_Layout* live = layout.Get()) Place(*live, origPos, 1.f, 1.f);
    co_await engine::EndOfFrame();
}

Routine CityGUIResources::ShowDialog(Ref<GUIBase_Layout> layout, Vector3 origPos) {
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_ZoomIn, false);
    co_await InternalShowHideDialog(std::move(layout), origPos, kDialogShowTime, true, 0.f);
}

Routine CityGUIResources::HideDialog(Ref<GUIBase_Layout> layout, Vector3 origPos) {
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_ZoomOut, false);
    co_await InternalShowHideDialog(std::move(layout), origPos, kDialogHideTime, false, 0.f);
}

}  // namespace game
