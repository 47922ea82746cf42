/*
 * Adds a small turn to the object's local rotation on each update unless paused; the transform is
 * taken in Start.
 */
#include "game/foundation/CubeRotator.h"

namespace game {
namespace {

const auto s_type = ComponentType<CubeRotator>("CubeRotator")
                        .Field("speed", &CubeRotator::speed)
                        .Field("shouldRotate", &CubeRotator::shouldRotate)
                        .Method("togglePauseRotation", &CubeRotator::togglePauseRotation);

}  // namespace

void CubeRotator::Start() {
    cube = &GetTransform();
}

void CubeRotator::Update() {
    Transform* target = cube.Get();
    if (!shouldRotate || target == nullptr) return;
    // Multiplying on the right turns about the object's own Z axis; 15 degrees per second over
    // 0.02 s gives 0.3 degrees.
    target->SetLocalRotation(target->LocalRotation() * Quaternion::Euler(0.f, 0.f, speed * Time::DeltaTime()));
}

void CubeRotator::togglePauseRotation() {
    PlatformLog::Info("toggle pause");
    shouldRotate = !shouldRotate;
}

}  // namespace game
