#pragma once
// Sizes its object's rectangle, along each axis set to PreferredSize, to the preferred size of
// what it holds: the layout group on the same object (a list growing with its rows), else the
// text on it (a caption as long as its words). The size is set in the canvas's layout pass,
// before the object's rectangle is used, whatever its anchors; Unconstrained leaves an axis alone.

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter final : public Component {
public:
    // ----- Data -----
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;


    void SetHorizontalFit(FitMode value);
    void SetVerticalFit(FitMode value);

    // ----- engine-internal (the layout pass) -----
    // Sets the rectangle's size in a parent rectangle `parentRect`.
    void Fit(const Rect& parentRect);

};

}  // namespace engine
