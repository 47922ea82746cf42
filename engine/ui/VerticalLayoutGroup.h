#pragma once
// Places the active children that have a RectTransform one below the other, top to bottom in
// child order, `spacing` apart inside the padding; the column and each child are aligned by
// `childAlignment` (row: the column in the free height; column: each child in the width). Each
// child keeps its own size unless the group controls it (see HorizontalOrVerticalLayoutGroup): a
// list, the lines of a dialog.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace engine
