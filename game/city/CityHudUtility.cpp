/*
 * Derives a margin rectangle from the screen size and finds where on its border the marker of a
 * distant site belongs. InitResolution() has to run first, since FindIntersectionWithScreen()
 * reads the edges and centre stored by it.
 */
#include "game/city/CityHudUtility.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace game {

void CityHudUtility::InitResolution() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    xLeft = kMarginLeft;
    xRight = width - kMarginRight;
    yBottom = kMarginBottom;
    yTop = height - kMarginTop;
    // Integer division: a width of 1921 gives a centre x of 960.
    screenCamPos = Vector3(static_cast<float>(engine::Screen::Width() / 2),
                           static_cast<float>(engine::Screen::Height() / 2), 0.f);
    screenUp = {xLeft, yTop, xRight, yTop};
    screenBottom = {xLeft, yBottom, xRight, yBottom};
    screenLeft = {xLeft, yBottom, xLeft, yTop};
    screenRight = {xRight, yBottom, xRight, yTop};
}

float CityHudUtility::GetScreenBottom() const {
    return static_cast<float>(engine::Screen::Height());
}

bool CityHudUtility::FindIntersectionWithScreen(Vector3 iconScreenPos, Vector3& intersect) const {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    CityCamera::Line line{iconScreenPos.x, iconScreenPos.y, screenCamPos.x, screenCamPos.y};
    // At a height of 1080, yTop is 1012 and the lowered top is 1012 - 81 = 931.
    const float loweredTop = yTop - kTopLowering * height;
    const CityCamera::Rectangle lowered{{xLeft, loweredTop, xRight, loweredTop},
                                        screenBottom,
                                        {xLeft, yBottom, xLeft, loweredTop},
                                        {xRight, yBottom, xRight, loweredTop}};
    Vector2 point;
    // The first edge met decides the adjustment: at a width of 1920 Shorten() gets -288 for the
    // top, 230.4 for the bottom and 38.4 for a side.
    if (CityCamera::DoLinesIntersect(line, lowered.top, point))
        line.Shorten(-kTopLengthening * width);
    else if (CityCamera::DoLinesIntersect(line, lowered.bottom, point))
        line.Shorten(kBottomShortening * width);
    else if (CityCamera::DoLinesIntersect(line, lowered.left, point) ||
             CityCamera::DoLinesIntersect(line, lowered.right, point))
        line.Shorten(kSideShortening * width);
    else
        return false;
    const CityCamera::Rectangle full{screenUp, screenBottom, screenLeft, screenRight};
    if (!CityCamera::DoLineAndRectangleIntersect(line, full, point)) return false;
    Vector3 at(point.x, point.y, 0.f);
    at = at + (screenCamPos - at).Normalized() * kPullToCentre;
    // Where the rectangle is too small for the inset, the upper bound is raised to the lower one,
    // because std::clamp requires ordered bounds.
    at.x = std::clamp(at.x, xLeft + kInsideSides, std::max(xLeft + kInsideSides, xRight - kInsideSides));
    at.y = std::clamp(at.y, yBottom + kInsideTopBottom, std::max(yBottom + kInsideTopBottom, yTop - kInsideTopBottom));
    intersect = Vector3(at.x, height - at.y, 0.f);
    return true;
}

}  // namespace game
