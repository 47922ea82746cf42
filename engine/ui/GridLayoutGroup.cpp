/*
 * Lays children out in equal cells and reports the size the grid needs. Both PreferredSize and
 * Arrange count the children first, since the column count can depend on it, then take the columns
 * from Columns and round the rows up. They must keep using the same rules, or the reported size
 * would not match the placed block.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/data/EnumType.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const EnumType<GridConstraint> s_constraint("GridConstraint",
                                            {{"Flexible", GridConstraint::Flexible},
                                             {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                             {"FixedRowCount", GridConstraint::FixedRowCount}});
const auto s_type = ComponentType<GridLayoutGroup>("GridLayoutGroup")
                        .Field("cellSize", &GridLayoutGroup::cellSize)
                        .Field("spacing", &GridLayoutGroup::spacing)
                        .Field("constraint", &GridLayoutGroup::constraint)
                        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 value) {
    if (value == cellSize) return;
    cellSize = value;
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
    if (value == spacing) return;
    spacing = value;
}

void GridLayoutGroup::SetConstraint(GridConstraint value, int count) {
    if (value == constraint && count == constraintCount) return;
    constraint = value;
    constraintCount = count;
}

int GridLayoutGroup::Columns(int count, float width) const {
    // Data may hold 0 or less; at least 1 keeps the division below valid.
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return fixed;
        case GridConstraint::FixedRowCount:
            // Rounds up so the rows do not exceed the limit: 7 children in 3 rows need (7 + 2) / 3
            // = 3 columns.
            return std::max(1, (count + fixed - 1) / fixed);
        case GridConstraint::Flexible:
            break;
    }
    const float step = cellSize.x + spacing.x;
    const float inner = width - paddingLeft - paddingRight;
    // With no positive step any number of cells would fit, so all go in one row and the division
    // is avoided.
    if (step <= 0.f) return std::max(1, count);
    // The last cell needs no gap after it, hence the added spacing: an inner width of 340 with
    // cells of 100 and gaps of 10 gives 350 / 110, so 3. The small extra keeps an exact fit from
    // losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / step)));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const Rect rect = OwnRect();
    int count = 0;
    ForEachLaidOut(GetTransform(), [&](RectTransform&) { ++count; });
    // No more columns than children, and at least 1 so that the row division holds for an empty
    // grid.
    const int columns = std::min(Columns(count, rect.width), std::max(1, count));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Gaps lie only between cells: 3 cells of 100 with gaps of 10 span 320.
    auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.f;
    };
    // A flexible grid takes the width it has: only its height follows from its cells.
    const float width =
        constraint == GridConstraint::Flexible
            ? rect.width
            : span(count == 0 ? 0 : columns, cellSize.x, spacing.x) + paddingLeft + paddingRight;
    return {width, span(rows, cellSize.y, spacing.y) + paddingTop + paddingBottom};
}

void GridLayoutGroup::Arrange(Transform& self, const Rect& rect) {
    int count = 0;
    ForEachLaidOut(self, [&](RectTransform&) { ++count; });
    // Leaving here also keeps the column count, a divisor below, from being 0.
    if (count == 0) return;
    const int columns = std::min(Columns(count, rect.width), count);
    const int rows = (count + columns - 1) / columns;
    const float blockWidth =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float blockHeight =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    auto fraction = [](int index) { return index == 0 ? 0.f : index == 1 ? 0.5f : 1.f; };
    const float innerWidth = rect.width - paddingLeft - paddingRight;
    const float innerHeight = rect.height - paddingTop - paddingBottom;
    // The free space is shared out by alignment: 400 inside and a block of 320, centred, shift it
    // by 40. A block larger than the space gives a negative shift and overflows.
    const float left = rect.XMin() + paddingLeft + (innerWidth - blockWidth) * fraction(AlignColumn());
    const float top = rect.YMax() - paddingTop - (innerHeight - blockHeight) * fraction(AlignRow());
    int index = 0;
    ForEachLaidOut(self, [&](RectTransform& rt) {
        const int column = index % columns, row = index / columns;
        Resize(rt, rect, 0, cellSize.x);
        Resize(rt, rect, 1, cellSize.y);
        // Y grows upward and this is the cell's lower corner, so its own height comes off too: top
        // 300, row 1, height 100 and gap 10 give 90.
        const Vector2 min{left + static_cast<float>(column) * (cellSize.x + spacing.x),
                          top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y};
        Put(rt, rect, min, cellSize);
        ++index;
    });
}

}  // namespace engine
