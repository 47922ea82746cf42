#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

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

void CanvasGroup::OnEnable() {
    MarkChanged();
}
void CanvasGroup::OnDisable() {
    MarkChanged();
}

void CanvasGroup::SetAlpha(float value) {
    value = Mathf::Clamp01(value);
    if (value == alpha) return;
    alpha = value;
    MarkChanged();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    MarkChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts) return;
    blocksRaycasts = value;
    MarkChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups) return;
    ignoreParentGroups = value;
    MarkChanged();
}

// The pass compares what it keeps with what it was made from, which covers a change of the group;
// telling the root canvas as well makes it fill and place everything below again, so nothing it
// keeps can outlive the change.
void CanvasGroup::MarkChanged() { Canvas::MarkDirty(*this); }

bool CanvasGroup::AllowsInteraction(const Component& component) {
    for (const Transform* t = &component.GetTransform(); t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->Owner().GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
