/*
 * Holds the settings of a UI subtree and answers whether a component inside it may react to input.
 * The setters write straight to the public fields and notify nobody, so readers see a change when
 * they next look. AllowsInteraction caches nothing and walks up the Transform parents on each
 * call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
const auto s_type = ComponentType<CanvasGroup>("CanvasGroup")
                        .Field("alpha", &CanvasGroup::alpha)
                        .Field("interactable", &CanvasGroup::interactable)
                        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
                        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
                        .Method("SetAlpha", &CanvasGroup::SetAlpha)
                        .Method("SetInteractable", &CanvasGroup::SetInteractable)
                        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}  // namespace

void CanvasGroup::SetAlpha(float value) {
    value = Mathf::Clamp01(value);
    // Compared after clamping, so SetAlpha(1.5) on a group already at 1 counts as no change.
    if (value == alpha) return;
    alpha = value;
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts) return;
    blocksRaycasts = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups) return;
    ignoreParentGroups = value;
}

bool CanvasGroup::AllowsInteraction(const Component& component) {
    for (const Transform* t = &component.GetTransform(); t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->Owner().GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // Tested before ignoreParentGroups: a group that shuts out its parents still blocks
        // through its own flag.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
