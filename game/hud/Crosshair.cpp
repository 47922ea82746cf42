/*
 * Recolours and switches nine HUD pictures in two groups, the five crosshair parts and the four
 * hit marks, by walking lists of pointers to the scene-set references. Each reference is checked
 * on its own, so a missing picture is skipped and the rest of its group still changes. Fading goes
 * through SetHitColor and touches colour alone; whether the marks are active is left to ShowHit.
 */
#include "game/hud/Crosshair.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const auto s_type = ComponentType<Crosshair>("Crosshair")
                        .Field("CrosshairCenter", &Crosshair::CrosshairCenter)
                        .Field("CrosshairLeft", &Crosshair::CrosshairLeft)
                        .Field("CrosshairRight", &Crosshair::CrosshairRight)
                        .Field("CrosshairUp", &Crosshair::CrosshairUp)
                        .Field("CrosshairDown", &Crosshair::CrosshairDown)
                        .Field("HitLeftUp", &Crosshair::HitLeftUp)
                        .Field("HitLeftDown", &Crosshair::HitLeftDown)
                        .Field("HitRightUp", &Crosshair::HitRightUp)
                        .Field("HitRightDown", &Crosshair::HitRightDown);

}  // namespace

void Crosshair::ShowHit(bool show) {
    for (Ref<engine::Image>* mark : {&HitLeftUp, &HitLeftDown, &HitRightUp, &HitRightDown})
        if (engine::Image* image = mark->Get()) image->Owner().SetActive(show);
}

// HitLeftUp stands for the whole group: with it at (1, 0, 0, 1), FadeHit(0.5) gives the marks (1,
// 0, 0, 0.5). Without it nothing fades, even if the other three are set.
void Crosshair::FadeHit(float alpha) {
    const engine::Image* first = HitLeftUp.Get();
    if (first == nullptr) return;
    Color color = first->GetColor();
    color.a = alpha;
    SetHitColor(color);
}

void Crosshair::SetCrosshairColor(Color color) {
    for (Ref<engine::Image>* part : {&CrosshairCenter, &CrosshairLeft, &CrosshairRight, &CrosshairUp, &CrosshairDown})
        if (engine::Image* image = part->Get()) image->SetColor(color);
}

void Crosshair::SetHitColor(Color color) {
    for (Ref<engine::Image>* mark : {&HitLeftUp, &HitLeftDown, &HitRightUp, &HitRightDown})
        if (engine::Image* image = mark->Get()) image->SetColor(color);
}

float Crosshair::GetCrosshairLeftWidth() {
    engine::Image* left = CrosshairLeft.Get();
    return left != nullptr ? left->GetRectTransform().Width() : 0.f;
}

}  // namespace game
