#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const auto s_type = ComponentType<HorizontalLayoutGroup>("HorizontalLayoutGroup")
                        .Field("paddingLeft", &HorizontalLayoutGroup::paddingLeft)
                        .Field("paddingRight", &HorizontalLayoutGroup::paddingRight)
                        .Field("paddingTop", &HorizontalLayoutGroup::paddingTop)
                        .Field("paddingBottom", &HorizontalLayoutGroup::paddingBottom)
                        .Field("spacing", &HorizontalLayoutGroup::spacing)
                        .Field("childAlignment", &HorizontalLayoutGroup::childAlignment);

template <class F>
void ForEachLaidOut(const Transform& self, F&& f) {
    for (Transform* child : self.Children()) {
        if (!child->Owner().ActiveSelf()) continue;
        if (RectTransform* rt = child->Owner().GetComponent<RectTransform>()) f(*rt);
    }
}
}  // namespace

float HorizontalLayoutGroup::PreferredWidth() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const Rect rect = own ? own->GetRect() : Rect();
    float width = paddingLeft + paddingRight;
    int count = 0;
    ForEachLaidOut(GetTransform(), [&](RectTransform& rt) {
        width += rt.SizeIn(rect).x;
        ++count;
    });
    if (count > 1) width += spacing * static_cast<float>(count - 1);
    return width;
}

void HorizontalLayoutGroup::Arrange(Transform& self, const Rect& rect) {
    float rowWidth = 0.f;
    int count = 0;
    ForEachLaidOut(self, [&](RectTransform& rt) {
        rowWidth += rt.SizeIn(rect).x;
        ++count;
    });
    if (count == 0) return;
    rowWidth += spacing * static_cast<float>(count - 1);
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    const float innerWidth = rect.width - paddingLeft - paddingRight;
    float x = rect.XMin() + paddingLeft + (innerWidth - rowWidth) * (column == 0 ? 0.f : column == 1 ? 0.5f : 1.f);
    const float innerBottom = rect.YMin() + paddingBottom, innerTop = rect.YMax() - paddingTop;
    ForEachLaidOut(self, [&](RectTransform& rt) {
        const Vector2 size = rt.SizeIn(rect);
        float y = innerTop - (1.f - rt.pivot.y) * size.y;
        if (row == 1) y = (innerBottom + innerTop) * 0.5f + (rt.pivot.y - 0.5f) * size.y;
        if (row == 2) y = innerBottom + rt.pivot.y * size.y;
        const Vector2 target{x + rt.pivot.x * size.x, y};
        const Vector2 anchor = rt.AnchorPoint(rect);
        rt.SetLaidOutPosition({target.x - anchor.x, target.y - anchor.y}, rect);
        x += size.x + spacing;
    });
}

}  // namespace engine
