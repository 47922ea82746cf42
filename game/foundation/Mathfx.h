#pragma once
// Easing interpolations, nearest points on lines, positions along a path, quadratic Bezier and
// Catmull-Rom curves, and Euler angles of a rotation matrix. Single precision; angles in radians
// unless a name says degrees.

#include <span>

#include "game/foundation/E_Direction.h"
#include "game/foundation/Engine.h"

namespace game {

class Mathfx {
public:
    // ----- Interpolations (value is the parameter; "clamped" means clamped to 0..1) -----
    // (1 - value) * start + value * end, not clamped.
    static float Lerp(float start, float end, float value);
    // Ease in and out: the eased value value^2 * (3 - 2 * value) is clamped, not value itself, so
    // Hermite(0, 10, 1.5) is 0.
    static float Hermite(float start, float end, float value);
    static Vector3 Hermite(const Vector3& start, const Vector3& end, float value);
    // Ease out: clamped interpolation by sin(value * pi / 2).
    static float Sinerp(float start, float end, float value);
    static Vector3 Sinerp(const Vector3& start, const Vector3& end, float value);
    // Ease in: clamped interpolation by 1 - cos(value * pi / 2).
    static float Coserp(float start, float end, float value);
    static Vector3 Coserp(const Vector3& start, const Vector3& end, float value);
    // Overshoots the end and settles on it ("boing"); value clamped.
    static float Berp(float start, float end, float value);
    // 0 at or below min, 1 at or above max, smooth in between (1 at or above max when min == max).
    static float SmoothStep(float x, float min, float max);
    // Angles in degrees along the shorter way round; the result is not wrapped into 0..360.
    static float Clerp(float start, float end, float value);
    // A decaying bounce for x in 0..1.
    static float Bounce(float x);
    // |val - about| < range.
    static bool Approx(float val, float about, float range);
    // |val - about|^2 < range^2.
    static bool Approx(const Vector3& val, const Vector3& about, float range);

    // ----- Lines and paths -----
    // Foot of the perpendicular from `point` on the unbounded line through the two points; lineStart
    // when the two points coincide.
    static Vector3 NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    static float DistanceFromPointToVector(const Vector3& lineStart, const Vector3& lineEnd,
                                           const Vector3& point);
    // As NearestPoint, kept on the segment between the two points.
    static Vector3 NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    // Walks from `start` through the first `numberofCheckpoint` points of `path`; when the walked
    // length passes maxDistance on a leg, returns a random point of that leg (uniform between the
    // leg's start and the point at maxDistance along the path). Otherwise the last checkpoint
    // (start when numberofCheckpoint < 1). minDistance is not used. A count above path.size() is
    // a caller error; the walk stops at the end of `path`.
    static Vector3 GetBestPositionFromPath(const Vector3& start, std::span<const Vector3> path,
                                           int numberofCheckpoint, float minDistance, float maxDistance);
    // Forward / Backward when dir leans more than 0.5 along the object's forward axis (dot
    // product, so dir's length matters), else Right / Left by its right axis.
    static E_Direction GetDirectionToVector(const Transform& transform, const Vector3& dir);

    // ----- Curves -----
    // Quadratic Bezier point and its derivative by t.
    static Vector3 BezInterp(const Vector3& st, const Vector3& en, const Vector3& ctrl, float t);
    static Vector3 BezDirection(const Vector3& st, const Vector3& en, const Vector3& ctrl, float t);
    // A smooth curve from the first to the last point of `pts` guided by the inner points: one
    // quadratic section per inner point, joining at the midpoints between inner points. pm runs
    // 0..1 over the whole curve (clamped). Fewer than three points: the point itself, or the
    // straight line between two; no points: zero.
    static Vector3 BezierSpline(std::span<const Vector3> pts, float pm);
    // Derivative of that curve by the parameter of the section at pm (not normalised).
    static Vector3 SmoothCurveDirection(std::span<const Vector3> pts, float pm);
    // Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
    static Vector3 InterpolateCatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                         const Vector3& p3, float t);

    // ----- Matrices -----
    // Writes the upper 3x3 from Euler angles X, Y, Z (radians); column 3 and row 3 are left alone.
    // The matrix is the transpose (the inverse rotation) of the one of Quaternion::Euler.
    static void Matrix_SetEulerAngles(Matrix4x4& inoutMatrix, const Vector3& inEulerAngles);
    // The inverse of Matrix_SetEulerAngles, each angle wrapped into about [0, 2*pi). Near the
    // poles (|m21| >= 0.999) Z is 0 and Y carries the whole turn about the vertical.
    static Vector3 Matrix_GetEulerAngles(const Matrix4x4& inMatrix);
    static Vector3 Matrix_GetPos(const Matrix4x4& inMatrix);
    static void Matrix_SetPos(Matrix4x4& inoutMatrix, const Vector3& inPos);
    // Each component wrapped once as MathUtils::SanitizeRadians does.
    static void SanitizeEuler(Vector3& euler);
};

}  // namespace game
