#pragma once
// A number of the own GUI drawn as a strip of digit sprites from one row of ten cells in the atlas:
// the widget's own texture rectangle is the cell of digit 0 and the cells of 1 to 9 follow to its
// right. Digits are laid out right to left from the widget's right edge; the sign is never shown.

#include <climits>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Widget;

class GUIBase_Number : public GUIBase_Callback {
public:
    static constexpr int MAX_NUMBER_DIGITS = 9;

    // ----- Set in the scene -----
    int numberDigits = 1;  // 1..MAX_NUMBER_DIGITS
    bool m_KeepZeros = false;  // leading zeros up to numberDigits

    void Start() override;
    bool Callback(E_CallbackType type) override;

    // Shows the lesser of |number| and max; nothing happens when the number is the one shown.
    void SetNumber(int number, int max);
    int Value() const { return m_Value; }
    GUIBase_Widget* Widget() const;
    // Digit sprites shown now (units first).
    int ShownDigits() const;

private:
    void Init();

    int m_Value = INT_MIN;  // the lowest int, so that the first number always shows
    // The digit-0 cell's texture rectangle (fractions of the texture, y from the top).
    float m_UvHeight = 0.f;
    float m_UvLeft = 0.f;
    float m_UvTop = 0.f;
    float m_UvWidth = 0.f;
    Ref<GUIBase_Widget> m_Widget;
    int m_FirstDigitIdx = -1;  // slot of the units digit; the others follow
};

}  // namespace game
