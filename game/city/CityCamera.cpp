/*
 * Turns drags and site requests into one clamped target, requestedPos, and pulls the main camera
 * towards it frame by frame. DragEvent and the glide in Update shift that target by screen steps,
 * while CenterCameraOn, MoveCameraCloserTo and RequestCameraWorldMove set it outright.
 * userMovement picks the speed of the pull, and finishingMove with its two times carries the glide
 * from the last drag event into later frames. The main camera is looked up afresh on each use, so
 * nothing is moved while there is none. The segment helpers stand apart from this state.
 */
#include "game/city/CityCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/city/CityInput.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityCamera>("CityCamera")
                        .Field("requestedPos", &CityCamera::requestedPos)
                        .Field("userMovement", &CityCamera::userMovement)
                        .Field("finishingTimeMax", &CityCamera::finishingTimeMax);

float ScreenWidth() { return static_cast<float>(engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::Height()); }

Vector3 CutTo(Vector3 v, float maxLength) {
    const float length = v.Magnitude();
    return length > maxLength ? v * (maxLength / length) : v;
}

}  // namespace

// ----- Screen-space segments -----

void CityCamera::Line::Shorten(float byPixels) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // The span is |dx| + |dy|, not the true length. From (0, 0) to (30, 10) with 8 pixels the span
    // is 40, so the first point moves to (6, 2).
    const float span = std::fabs(dx) + std::fabs(dy);
    if (span <= 0.f) return;
    x1 += byPixels * dx / span;
    y1 += byPixels * dy / span;
}

bool CityCamera::DoLinesIntersect(const Line& a, const Line& b, Vector2& intersection) {
    const float ax = a.x2 - a.x1, ay = a.y2 - a.y1;
    const float bx = b.x2 - b.x1, by = b.y2 - b.y1;
    // Cross product of the two directions. For a = (0, 0)-(4, 0) and b = (1, -1)-(1, 1) it is 8,
    // giving t = 2/8 = 0.25 and u = 4/8 = 0.5, so they meet at (1, 0). `intersection` is written
    // only on success.
    const float denominator = ax * by - ay * bx;
    if (denominator == 0.f) return false;  // parallel (or a point): never meet
    const float cx = b.x1 - a.x1, cy = b.y1 - a.y1;
    const float t = (cx * by - cy * bx) / denominator;  // along a
    const float u = (cx * ay - cy * ax) / denominator;  // along b
    if (t < 0.f || t > 1.f || u < 0.f || u > 1.f) return false;
    intersection = Vector2(a.x1 + t * ax, a.y1 + t * ay);
    return true;
}

bool CityCamera::DoLineAndRectangleIntersect(const Line& line, const Rectangle& rect, Vector2& intersection) {
    // A line crossing two edges reports the first in this order, not the nearest to its start.
    for (const Line* edge : {&rect.top, &rect.bottom, &rect.left, &rect.right})
        if (DoLinesIntersect(line, *edge, intersection)) return true;
    return false;
}

// ----- The camera -----

Transform* CityCamera::CameraTransform() const {
    engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

Vector3 CityCamera::position() const {
    const Transform* camera = CameraTransform();
    return camera != nullptr ? camera->Position() : Vector3{};
}

Vector3 CityCamera::ScreenToWorldPoint(Vector3 point) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->ScreenToWorldPoint(point) : point;
}

Vector3 CityCamera::WorldToScreenPoint(Vector3 point) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->WorldToScreenPoint(point) : point;
}

void CityCamera::Start() {
    // Starting from the camera's own place keeps the first Update from pulling it anywhere.
    requestedPos = position();
    m_Input = GetComponent<CityInput>();
    if (CityInput* input = m_Input.Get()) {
        // The listener holds a Ref and tests it on each call instead of capturing a bare `this`.
        const Ref<CityCamera> self(this);
        m_DragToken = input->RegisterDragEvent([self](Vector3 dragVect, bool finished) {
            if (CityCamera* camera = self.Get()) camera->DragEvent(dragVect, finished);
        });
    }
}

void CityCamera::OnDestroy() {
    if (CityInput* input = m_Input.Get()) input->RemoveDragEvent(m_DragToken);
    m_Input = nullptr;
}

void CityCamera::Update() {
    // finishingMove is not cleared when the glide ends; the time pinned at its maximum is what
    // keeps later frames from gliding.
    if (finishingMove.SqrMagnitude() > kGlideStill) {
        finishingTimeActual += Time::DeltaTime();
        if (finishingTimeActual >= finishingTimeMax) {
            finishingTimeActual = finishingTimeMax;
            finishingMoveActive = false;
        } else if (finishingMoveActive) {
            // The strength falls linearly to 0. A last horizontal step of 10 pixels on a screen
            // 1000 high gives strength 1000 and 0.31 s; 0.11 s in, a frame of 0.02 s moves 1000 *
            // 0.2 * 0.02 = 4 pixels.
            RequestCameraMoveScreen(finishingMove * ((finishingTimeMax - finishingTimeActual) * Time::DeltaTime()));
        }
    }
    // Runs after the glide so that this frame's request is already in the target.
    SmoothCameraMove();
}

void CityCamera::DragEvent(Vector3 v, bool finished) {
    userMovement = true;
    // Screens less than twice as wide as high double the vertical step, from 2:1 on quadruple it.
    const int ratio = engine::Screen::Width() / std::max(engine::Screen::Height(), 1);
    v.y *= kVerticalDragFactor * static_cast<float>(ratio);
    if (v != Vector3::Zero()) {
        finishingMove = v * kGlideStrength;
        finishingTimeActual = 0.f;
        finishingTimeMax = std::clamp(v.Magnitude() / ScreenHeight(), 0.f, 1.f) + kGlideMinTime;
    }
    if (!finished) {
        finishingMoveActive = false;
        // A steady step of 10 pixels gives 20, 30, 35 and so on towards 40, so the map gathers
        // speed over the first frames of a drag.
        lastDragMove = (v * kNewStepWeight + lastDragMove) / 2.f;
        RequestCameraMoveScreen(lastDragMove);
        return;
    }
    // A motionless last frame keeps the glide estimate of the last moving step.
    finishingMove = CutTo(finishingMove, kMaxGlideHeights * ScreenHeight());
    finishingTimeActual = 0.f;
    RequestCameraMoveScreen(v * kReleaseStepFactor);
    finishingMoveActive = true;
    lastDragMove = Vector3::Zero();
}

void CityCamera::RequestCameraMoveScreen(Vector3 delta) {
    delta = CutTo(delta, ScreenHeight() * kMaxStepHeights);
    // Two points at the same depth turn the pixel step into a world step; only their difference
    // counts, so the corner serves as well as any other start.
    const Vector3 a = ScreenToWorldPoint(Vector3(0.f, 0.f, kDragPlaneDistance));
    const Vector3 b = ScreenToWorldPoint(Vector3(delta.x, delta.y, kDragPlaneDistance));
    requestedPos = requestedPos + (b - a);
    requestedPos.y = kHeight;
    // Clamping the target, not just the camera, keeps a drag past the border from piling up
    // distance that would have to be dragged back.
    ClampCameraPos(requestedPos);
}

void CityCamera::RequestCameraWorldMove(Vector3 newPos) {
    requestedPos = newPos;
    requestedPos.y = kHeight;
    ClampCameraPos(requestedPos);
}

void CityCamera::ClampCameraPos(Vector3& pos) {
    pos.x = std::clamp(pos.x, kMinX, kMaxX);
    pos.z = std::clamp(pos.z, kMinZ, kMaxZ);
}

Vector3 CityCamera::ScreenCentreWorldPoint() const {
    // The halves in whole pixels.
    return ScreenToWorldPoint(Vector3(static_cast<float>(engine::Screen::Width() / 2),
                                      static_cast<float>(engine::Screen::Height() / 2), kCentreDistance));
}

void CityCamera::CenterCameraOn(Vector3 pos) {
    finishingMoveActive = false;
    userMovement = false;
    // Shifting the camera by the gap between `pos` and the point it looks at brings `pos` to the
    // centre, as the camera does not turn here.
    requestedPos = position() + (pos - ScreenCentreWorldPoint());
    requestedPos.y = kHeight;
    ClampCameraPos(requestedPos);
}

void CityCamera::MoveCameraCloserTo(Vector3 pos) {
    finishingMoveActive = false;
    const Vector3 offset = pos - ScreenCentreWorldPoint();
    float distance = offset.Magnitude();
    // The margin in z is scaled to the screen's shape: at 1600 x 800 it is 1 unit against 2 in x.
    // An offset of (5, 0, 0) gives a move of 3.
    const float zMargin = kNearMargin * ScreenHeight() / ScreenWidth();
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
    float step = Time::DeltaTime() * (userMovement ? kUserSpeed : kRequestSpeed);
    // Slows the pull along a quarter cosine: full at the release, about 0.71 at half time, near 0
    // at the end.
    if (finishingMoveActive) step *= std::cos(finishingTimeActual / finishingTimeMax * kQuarterTurn);
    const float length = offset.Magnitude();
    // Taking the target itself once it is within one step prevents overshooting. At 50 frames a
    // second a drag pulls 0.8 units a frame, so a gap of 0.5 closes at once.
    Vector3 next = (length > step && step > kSnapStep) ? current + offset / length * step : requestedPos;
    ClampCameraPos(next);
    camera->SetPosition(next);
    // Calling an empty std::function throws, hence the test.
    if (m_MoveEvent) m_MoveEvent(camera->Position());
}

}  // namespace game
