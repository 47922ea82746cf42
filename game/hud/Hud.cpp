#include "game/hud/Hud.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/Indicators.h"

namespace game {
namespace {

const auto s_type = ComponentType<Hud>("Hud")
                        .Field("Dpad", &Hud::Dpad)
                        .Field("FireButton", &Hud::FireButton)
                        .Field("AimButton", &Hud::AimButton)
                        .Field("ReloadButton", &Hud::ReloadButton)
                        .Field("PauseButton", &Hud::PauseButton)
                        .Field("MissionResult", &Hud::MissionResult)
                        .Field("Indicators", &Hud::Indicators);

}  // namespace

Hud* Hud::Instance() { return s_Instance.Get(); }

void Hud::Awake() { s_Instance = this; }

void Hud::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

Vector3 Hud::ConvertToScreenPos(Vector3 pos) const {
    const Transform* parent = GetTransform().Parent();
    const float p = parent ? parent->Position().y : 0.f;
    return {pos.x, 2.f * p - pos.y, pos.z};
}

}  // namespace game
