#pragma once
// Cuts what its object's children draw to its rectangle (to its bounds in the canvas when it is
// rotated): triangles are cut as polygons with their texture coordinates and colours, and pointer
// events outside the rectangle miss them. The viewport of a scroll view carries one.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Component {};

}  // namespace engine
