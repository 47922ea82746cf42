#pragma once
// Settings for a whole subtree of the UI layer, e.g. a dialog that fades and stops taking taps with
// its children:
//   alpha             multiplied into every graphic below it (nested groups multiply)
//   interactable      off: buttons, toggles, sliders and scroll bars below do not react
//   blocksRaycasts    off: graphics below take no pointer (it goes to what lies beneath them)
//   ignoreParentGroups  on: the groups above this one have no say below it
// A disabled group has no effect. The alpha tween's GroupAlpha property drives `alpha`.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    // ----- Data (set on the component in the scene; use the setters in code) -----
    float alpha = 1.f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;


    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    void SetInteractable(bool value);
    void SetBlocksRaycasts(bool value);
    void SetIgnoreParentGroups(bool value);

    // False when an enabled group on `component`'s object or above it (up to one that ignores its
    // parents) is not interactable: what controls ask before they react.
    static bool AllowsInteraction(const Component& component);

};

}  // namespace engine
