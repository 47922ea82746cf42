#pragma once
// Moves the main camera over the city map, on the city object "City". The controller centres it on
// a site or moves it towards a tapped one; the camera glides to the requested position (13 world
// units a second) at a fixed height, inside a fixed rectangle of the ground plane, and after every
// frame in which it moved tells its one move listener the new position. Dragging the map comes
// with the city's touch input.

#include <functional>

#include "game/foundation/Engine.h"

namespace game {

class CityCamera : public Component {
public:
    using CameraMoveEvent = std::function<void(Vector3 position)>;

    static constexpr float kHeight = 5.7f;  // world units above the ground plane
    // The camera area on the ground plane, world units.
    static constexpr float kMinX = -4.4f;
    static constexpr float kMaxX = 6.1f;
    static constexpr float kMinZ = -5.5f;
    static constexpr float kMaxZ = 1.2f;
    // World units in front of the camera of the ground point under the screen centre.
    static constexpr float kCentreDistance = 9.3f;
    static constexpr float kUserSpeed = 40.f;     // world units per second, a drag's pull
    static constexpr float kRequestSpeed = 13.f;  // world units per second, the controller's pull
    static constexpr float kSnapStep = 0.01f;     // world units: a smaller step snaps
    static constexpr float kNearMargin = 2.f;     // world units around the centre that count as near

    // The requested position starts where the camera is.
    void Start() override;
    // One step of the glide towards the requested position.
    void Update() override;

    // The screen centre will look at `pos`.
    void CenterCameraOn(Vector3 pos);
    // Towards `pos` until it is near the screen centre; a point near enough leaves the camera.
    void MoveCameraCloserTo(Vector3 pos);
    // Replaces the move listener (may be empty).
    void RegisterMoveEvent(CameraMoveEvent listener) { m_MoveEvent = std::move(listener); }
    // x and z into the camera area.
    static void ClampCameraPos(Vector3& pos);

    // The main camera's world position; zero without a camera.
    Vector3 position() const;

    Vector3 requestedPos;       // world units
    bool userMovement = false;  // the request comes from a drag

private:
    Transform* CameraTransform() const;
    // The ground point under the screen centre, kCentreDistance in front of the camera.
    Vector3 ScreenCentreWorldPoint() const;
    void SmoothCameraMove();

    CameraMoveEvent m_MoveEvent;
};

}  // namespace game
