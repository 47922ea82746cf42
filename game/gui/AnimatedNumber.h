#pragma once
// A label of the own GUI together with its local scale when it was wrapped, for code that pulses
// the label while counting and puts the scale back afterwards.

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Label;

class AnimatedNumber {
public:
    // Keeps `label` (may be null) and its current local scale.
    explicit AnimatedNumber(GUIBase_Label* label);

    GUIBase_Label* Label() const { return m_Label.Get(); }
    const Vector3& OrigScale() const { return m_OrigScale; }
    // Puts the kept scale back on the label (nothing when it is gone).
    void RestoreOrigScale() const;

private:
    Ref<GUIBase_Label> m_Label;
    Vector3 m_OrigScale{1.f, 1.f, 1.f};
};

}  // namespace game
