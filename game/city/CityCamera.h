#pragma once
// Moves the main camera over the city map, on the city object "City". The player drags the map
// (the drag listener registered with CityInput) and the camera follows with a smoothed pull
// (40 world units a second) and glides on after the finger lifts; the controller centres it on a
// site or moves it towards a tapped one with a slower pull (13 world units a second). The camera
// keeps a fixed height, stays inside a fixed rectangle of the ground plane, and after every frame in
// which it moved tells its one move listener the new position.

#include <functional>

#include "game/foundation/Engine.h"

namespace game {

class CityInput;

class CityCamera : public Component {
public:
    using CameraMoveEvent = std::function<void(Vector3 position)>;

    // A screen-space segment, pixels.
    struct Line {
        float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
        // Moves the first end point `byPixels` along the segment towards the second, split between
        // x and y in proportion to their spans (a negative value lengthens it). A segment of no
        // length stays.
        void Shorten(float byPixels);
    };
    // Where segments `a` and `b` meet (end points included) into `intersection`; parallel segments
    // never meet.
    static bool DoLinesIntersect(const Line& a, const Line& b, Vector2& intersection);
    // The first edge of the rectangle, tried top, bottom, left, right, that `line` meets.
    struct Rectangle {
        Line top, bottom, left, right;
    };
    static bool DoLineAndRectangleIntersect(const Line& line, const Rectangle& rect, Vector2& intersection);

    static constexpr float kHeight = 5.7f;  // world units above the ground plane
    // The camera area on the ground plane, world units.
    static constexpr float kMinX = -4.4f;
    static constexpr float kMaxX = 6.1f;
    static constexpr float kMinZ = -5.5f;
    static constexpr float kMaxZ = 1.2f;
    // World units in front of the camera of the ground point under the screen centre.
    static constexpr float kCentreDistance = 9.3f;
    // World units in front of the camera at which a screen step becomes a world step.
    static constexpr float kDragPlaneDistance = 5.f;
    static constexpr float kUserSpeed = 40.f;     // world units per second, a drag's pull
    static constexpr float kRequestSpeed = 13.f;  // world units per second, the controller's pull
    static constexpr float kSnapStep = 0.01f;     // world units: a smaller step snaps
    static constexpr float kNearMargin = 2.f;     // world units around the centre that count as near
    // A drag's vertical step counts this many times the screen's whole width-to-height ratio.
    static constexpr float kVerticalDragFactor = 2.f;
    static constexpr float kGlideStrength = 100.f;    // times the last moving drag step
    static constexpr float kGlideMinTime = 0.3f;      // seconds, added to the step's share of the height
    static constexpr float kMaxGlideHeights = 6.f;    // a glide's strength: at most this many screen heights
    static constexpr float kMaxStepHeights = 1.f / 1.5f;  // one request: at most this share of the height
    static constexpr float kReleaseStepFactor = 2.f;  // the last step's weight when the finger lifts
    static constexpr float kNewStepWeight = 4.f;      // a drag step's weight in the smoothed step
    static constexpr float kGlideStill = 0.01f;       // squared strength below which nothing glides
    static constexpr float kQuarterTurn = 1.570796f;  // radians: the pull fades to 0 over the glide

    // The requested position starts where the camera is; the drag listener goes to the city
    // object's CityInput when it has one.
    void Start() override;
    void OnDestroy() override;
    // The glide, then one step of the pull towards the requested position.
    void Update() override;

    // The drag listener: `dragVect` is the pointer's previous position minus its current one
    // (pixels); `finished` in the frame the finger lifts.
    void DragEvent(Vector3 dragVect, bool finished);
    // The screen centre will look at `pos`; any glide ends.
    void CenterCameraOn(Vector3 pos);
    // Towards `pos` until it is near the screen centre; a point near enough leaves the camera. Any
    // glide ends.
    void MoveCameraCloserTo(Vector3 pos);
    // Replaces the move listener (may be empty).
    void RegisterMoveEvent(CameraMoveEvent listener) { m_MoveEvent = std::move(listener); }
    // Moves the requested position by a screen-space displacement (pixels), cut to two thirds of
    // the screen height.
    void RequestCameraMoveScreen(Vector3 delta);
    // Requests a world position directly (at the fixed height, clamped).
    void RequestCameraWorldMove(Vector3 newPos);
    // x and z into the camera area.
    static void ClampCameraPos(Vector3& pos);

    // The main camera's conversions (x, y pixels, z the distance in front of the camera); the
    // point itself without a camera.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    // The main camera's world position; zero without a camera.
    Vector3 position() const;

    Vector3 requestedPos;                 // world units
    bool userMovement = false;            // the request comes from a drag
    Vector3 lastDragMove;                 // pixels, the smoothed drag step
    Vector3 finishingMove;                // the glide's strength
    bool finishingMoveActive = false;     // the glide runs
    float finishingTimeActual = 0.f;      // seconds of the glide gone
    float finishingTimeMax = 1.f;         // seconds the glide lasts

private:
    Transform* CameraTransform() const;
    // The ground point under the screen centre, kCentreDistance in front of the camera.
    Vector3 ScreenCentreWorldPoint() const;
    void SmoothCameraMove();

    CameraMoveEvent m_MoveEvent;
    Ref<CityInput> m_Input;
    EventToken m_DragToken;
};

}  // namespace game
