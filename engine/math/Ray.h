#pragma once
// Half-line from origin along a unit direction.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    // direction is normalised (zero stays zero).
    Ray(Vector3 originValue, Vector3 directionValue) : origin(originValue), direction(directionValue.Normalized()) {}

    // Point at distance along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::Right();

    Ray2D() = default;
    // direction is normalised (zero stays zero).
    Ray2D(Vector2 originValue, Vector2 directionValue)
        : origin(originValue), direction(directionValue.Normalized()) {}

    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
