#pragma once
// An award of money: the player gets a random number of money units from m_MoneyRangeMin to
// m_MoneyRangeMax (both included), shown with the awards' money message.
//
// Level data: {"type": "Award_Money", "fields": {"m_RootObject": {"ref": ...}, "m_MoneyRangeMin": 8,
// "m_MoneyRangeMax": 12}}, with an Animation and an AudioSource for its pickup clip and sound.

#include "game/core/Award.h"

namespace game {

class Award_Money : public Award {
public:
    static constexpr int MoneyTextId = 3001050;  // "%d" in it becomes the money shown

    // When the player exists: MoneyPickedUp with the random amount and the money text.
    void OnPickedUp() override;

    int m_MoneyRangeMin = 8;   // money units
    int m_MoneyRangeMax = 12;  // money units, included
};

}  // namespace game
