#pragma once
// Cuts what its object's children draw to its rectangle (axis-aligned in the canvas: quads are
// cut with their texture coordinates; rotated content is only left out where wholly outside),
// and pointer events outside the rectangle miss them. The viewport of a scroll view carries one.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Component {};

}  // namespace engine
