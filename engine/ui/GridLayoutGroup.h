#pragma once
// Places the active children that have a RectTransform in a grid of `cellSize` cells, `spacing`
// apart inside the padding, filling each row left to right, rows top to bottom; the block of
// cells is aligned in the free space by `childAlignment`. Every child is sized to a cell: shop
// offers, a wall of icons. The number of columns:
//   Flexible            as many as fit in the width (at least one)
//   FixedColumnCount    constraintCount
//   FixedRowCount       enough for constraintCount rows

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    // ----- Data (units of the canvas) -----
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;  // >= 1

    void SetCellSize(Vector2 value);
    void SetSpacing(Vector2 value);
    void SetConstraint(GridConstraint value, int count);

    void Arrange(Transform& self, const Rect& rect) override;
    Vector2 PreferredSize() const override;

private:
    int Columns(int count, float width) const;
};

}  // namespace engine
