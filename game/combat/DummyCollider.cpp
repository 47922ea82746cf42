/*
 * Measures a matrix column by its xyz part, leaving w out.
 */
#include "game/combat/DummyCollider.h"

namespace game {

float DummyCollider::ColumnScale(const Matrix4x4& m, int column) {
    const engine::Vector4 c = m.GetColumn(column);
    return Vector3(c.x, c.y, c.z).Magnitude();
}

}  // namespace game
