#pragma once
// The blade cutter's blow: it names the leg it chops off and the share of its maximum health the
// victim keeps.

#include "game/characters/E_BodyPart.h"
#include "game/combat/MeleeDamageData.h"

namespace game {

class BladesChopperDamage : public MeleeDamageData {
public:
    BladesChopperDamage(E_BodyPart choppedOffPart, float reducedHealthCoef)
        : m_ChoppedOffPart(choppedOffPart), m_ReducedHealthCoef(reducedHealthCoef) {}

    E_BodyPart ChoppedOffPart() const { return m_ChoppedOffPart; }
    void SetChoppedOffPart(E_BodyPart part) { m_ChoppedOffPart = part; }
    // 0..1 of the victim's maximum health.
    float ReducedHealthCoef() const { return m_ReducedHealthCoef; }
    void SetReducedHealthCoef(float coef) { m_ReducedHealthCoef = coef; }

private:
    E_BodyPart m_ChoppedOffPart;
    float m_ReducedHealthCoef;
};

}  // namespace game
