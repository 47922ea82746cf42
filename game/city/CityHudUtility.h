#pragma once
// The screen rectangle of the city HUD's off-screen site indicators, made by the city controller
// when the city starts. Screen pixels with the origin at the bottom left; the rectangle keeps 8
// pixels free on the left and at the bottom, 16 on the right and 68 at the top (the status bar).

#include "game/city/CityCamera.h"
#include "game/foundation/Engine.h"

namespace game {

class CityHudUtility {
public:
    static constexpr float kMarginLeft = 8.f;     // pixels
    static constexpr float kMarginRight = 16.f;   // pixels
    static constexpr float kMarginBottom = 8.f;   // pixels
    static constexpr float kMarginTop = 68.f;     // pixels
    static constexpr float kTopLowering = 0.075f;     // of the screen height: the first test's top
    static constexpr float kTopLengthening = 0.15f;   // of the screen width, through the top
    static constexpr float kBottomShortening = 0.12f; // of the screen width, through the bottom
    static constexpr float kSideShortening = 0.02f;   // of the screen width, through a side
    static constexpr float kPullToCentre = 12.f;      // pixels
    static constexpr float kInsideSides = 12.f;       // pixels
    static constexpr float kInsideTopBottom = 14.f;   // pixels

    // The rectangle and its edges for the current screen size.
    void InitResolution();
    // Where an indicator of a site at `iconScreenPos` (pixels, bottom-left origin) stands on the
    // screen's border: the segment from the site to the screen centre, cut by the rectangle and
    // pulled a little inside. `intersect` is returned with y counted from the top. False when the
    // segment meets no edge (the site is on screen).
    bool FindIntersectionWithScreen(Vector3 iconScreenPos, Vector3& intersect) const;
    // The screen height, pixels.
    float GetScreenBottom() const;

    float xLeft = 0.f, xRight = 0.f, yBottom = 0.f, yTop = 0.f;  // pixels
    Vector3 screenCamPos;  // the screen centre, whole pixels
    CityCamera::Line screenUp, screenBottom, screenLeft, screenRight;
};

}  // namespace game
