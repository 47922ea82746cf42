/*
 * Turns a preferred size into the sizeDelta that gives a rectangle this size inside its parent.
 * The setters merely store a mode; nothing is resized until Fit runs with the parent's rectangle.
 * Fit takes the size from one source, an enabled layout group before an enabled text, and writes
 * just the axes set to PreferredSize.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/data/EnumType.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
const EnumType<FitMode> s_fit("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                          {"PreferredSize", FitMode::PreferredSize}});
const auto s_type = ComponentType<ContentSizeFitter>("ContentSizeFitter")
                        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
                        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (value == horizontalFit) return;
    horizontalFit = value;
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (value == verticalFit) return;
    verticalFit = value;
}

void ContentSizeFitter::Fit(const Rect& parentRect) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 preferred = rt->SizeIn(parentRect);
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    Text* text = GetComponent<Text>();
    if (group && group->Enabled()) {
        preferred = group->PreferredSize();
    } else if (text && text->Enabled()) {
        // The width first: a text's height depends on the width it wraps in.
        if (horizontalFit == FitMode::PreferredSize) {
            preferred.x = text->PreferredWidth();
            // The anchors already span part of the parent, so sizeDelta holds the difference:
            // anchors 0 to 1 in a parent 400 wide with a preferred width of 300 give 300 - 400 =
            // -100.
            rt->sizeDelta.x = preferred.x - (rt->anchorMax.x - rt->anchorMin.x) * parentRect.width;
        }
        preferred.y = text->PreferredHeight();
    } else {
        // With neither source enabled, the rectangle keeps the size it has.
        return;
    }
    if (horizontalFit == FitMode::PreferredSize)
        rt->sizeDelta.x = preferred.x - (rt->anchorMax.x - rt->anchorMin.x) * parentRect.width;
    if (verticalFit == FitMode::PreferredSize)
        rt->sizeDelta.y = preferred.y - (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height;
}

}  // namespace engine
