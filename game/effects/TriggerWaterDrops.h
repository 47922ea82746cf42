#pragma once
// A trigger volume in a level (a leak, a shower) that puts water drops on the player's screen while
// the player's character controller stands in it: m_NumDropsPerSecond of them, the fraction of a
// drop carried from one contact step to the next, through the refraction pass.
//
// Level data: {"type": "TriggerWaterDrops", "fields": {"m_NumDropsPerSecond": 10}} beside a trigger
// collider.

#include "game/foundation/Engine.h"

namespace game {

class WaterDroplets;

class TriggerWaterDrops : public Component {
public:
    float m_NumDropsPerSecond = 10.f;
    float m_LastGenerateTime = -1.f;   // seconds; -1 while not generating
    float m_NumDropsToGenerate = 0.f;  // the fraction carried over
    float m_OrigEvaporation = 0.f;
    float m_OrigVelocityScale = 1.f;
    Ref<WaterDroplets> m_WaterDroplets;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // One contact step of the player inside: the drops due since the last step (the fraction kept
    // for the next) go to the refraction pass. Returns how many were asked for.
    int GenerateDrops();

private:
    static bool IsPlayer(const Collider& other);
};

}  // namespace game
