#pragma once
// Places the active children that have a RectTransform side by side, left to right in child
// order, `spacing` apart inside the padding; the row and each child are aligned by
// `childAlignment` (column: the row in the free width; row: each child in the height). Each child
// keeps its own size unless the group controls it (see HorizontalOrVerticalLayoutGroup): a strip
// of tiles, a statistics row.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

}  // namespace engine
