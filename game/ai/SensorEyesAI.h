#pragma once
// A zombie's vision. Its enemy is the player (taken when the sensor is made and on Reset). Each
// pass it recomputes the sight, range and facing flags of the world state, records seen and lost
// facts, picks the important object to go for (a still, reachable bait before a free, reachable
// barricade) and starts or stops the close-combat contest. Range and field of view alone decide
// sight; a wall only suppresses the vomit-range and berserk flags.

#include "game/ai/SensorBase.h"

namespace game {

class IImportantObject;

class SensorEyesAI : public SensorBase {
public:
    explicit SensorEyesAI(AgentHuman* owner);

    void Reset() override;
    void Update() override;

    IImportantObject* CheckForBait();
    // A barricade to attack, or null; none at all while there is no enemy.
    IImportantObject* CheckForDestructibleObject();
    // True within `distance` (metres) or when the navigation agent finds a path; false without an
    // enabled navigation agent.
    bool IsPointReachable(const Vector3& point, float distance);
    void SendSeeEvent(AgentHuman* target);
    void SendLostEvent(AgentHuman* target);
    void CheckContestValid();

    AgentHuman* MyEnemy() const { return m_MyEnemy.Get(); }

private:
    float GetSqrSpeed(IImportantObject& object) const;
    float GetSqrDistance(IImportantObject* object, const Vector3& point) const;

    Ref<AgentHuman> m_MyEnemy;
};

}  // namespace game
