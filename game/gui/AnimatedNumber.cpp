/*
 * Reads the label's scale once, at construction; a null label leaves (1, 1, 1) and makes
 * RestoreOrigScale do nothing.
 */
#include "game/gui/AnimatedNumber.h"

#include "game/gui/GUIBase_Label.h"

namespace game {

AnimatedNumber::AnimatedNumber(GUIBase_Label* label) : m_Label(label) {
    if (label != nullptr) m_OrigScale = label->GetTransform().LocalScale();
}

void AnimatedNumber::RestoreOrigScale() const {
    if (GUIBase_Label* label = m_Label.Get()) label->GetTransform().SetLocalScale(m_OrigScale);
}

}  // namespace game
