#include "game/city/CityCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityCamera>("CityCamera")
                        .Field("requestedPos", &CityCamera::requestedPos)
                        .Field("userMovement", &CityCamera::userMovement);

}  // namespace

Transform* CityCamera::CameraTransform() const {
    engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

Vector3 CityCamera::position() const {
    const Transform* camera = CameraTransform();
    return camera != nullptr ? camera->Position() : Vector3{};
}

void CityCamera::Start() {
    requestedPos = position();
}

void CityCamera::Update() {
    SmoothCameraMove();
}

void CityCamera::ClampCameraPos(Vector3& pos) {
    pos.x = std::clamp(pos.x, kMinX, kMaxX);
    pos.z = std::clamp(pos.z, kMinZ, kMaxZ);
}

Vector3 CityCamera::ScreenCentreWorldPoint() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return {};
    // The halves in whole pixels.
    const Vector3 centre{static_cast<float>(engine::Screen::Width() / 2),
                         static_cast<float>(engine::Screen::Height() / 2), kCentreDistance};
    return camera->ScreenToWorldPoint(centre);
}

void CityCamera::CenterCameraOn(Vector3 pos) {
    userMovement = false;
    requestedPos = position() + (pos - ScreenCentreWorldPoint());
    requestedPos.y = kHeight;
    ClampCameraPos(requestedPos);
}

void CityCamera::MoveCameraCloserTo(Vector3 pos) {
    const Vector3 offset = pos - ScreenCentreWorldPoint();
    float distance = offset.Magnitude();
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float zMargin = kNearMargin * static_cast<float>(engine::Screen::Height()) / width;
    if (std::fabs(offset.x) > kNearMargin)
        distance -= kNearMargin;
    else if (std::fabs(offset.z) > zMargin)
        distance -= zMargin;
    else
        distance = 0.f;  // near enough: the camera stays
    userMovement = false;
    requestedPos = position() + offset.Normalized() * distance;
    requestedPos.y = kHeight;
    ClampCameraPos(requestedPos);
}

void CityCamera::SmoothCameraMove() {
    Transform* camera = CameraTransform();
    if (camera == nullptr) return;
    const Vector3 current = camera->Position();
    if (requestedPos == current) return;
    const Vector3 offset = requestedPos - current;
    const float step = Time::DeltaTime() * (userMovement ? kUserSpeed : kRequestSpeed);
    const float length = offset.Magnitude();
    Vector3 next = (length > step && step > kSnapStep) ? current + offset / length * step : requestedPos;
    ClampCameraPos(next);
    camera->SetPosition(next);
    if (m_MoveEvent) m_MoveEvent(camera->Position());
}

}  // namespace game
