#pragma once
// A ring of sampled positions around an agent with queries for a position in a direction, far
// from or near to a point, or picked at random. Nothing fills the samples yet (no sensor samples
// the ring); the blackboard resets a ring it is given.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class Agent;

class AiRecon {
public:
    struct NearPositionData {
        void Reset() {
            SeeEnemy = false;
            Distance = 0.f;
        }

        Vector3 Position;
        float Distance = 0.f;  // metres from the owner
        bool SeeEnemy = false;  // the enemy is visible from there
        float DistanceToNearestEnemy = 0.f;  // metres
    };

    AiRecon(Agent* owner, int maxPosition, float distance);

    void Reset();
    // Among samples at least minDistanceToEnemy from the enemy and at least as far from the owner
    // as the running minimum (minDistance, raised to each accepted sample's distance), the one
    // whose direction from the owner best matches `dir` (dot at least 0.1); a later equal wins.
    const NearPositionData* GetBestPositionInDirection(const Vector3& dir, float minDistance,
                                                       float minDistanceToEnemy) const;
    const NearPositionData* GetBestPositionInDirection(const Vector3& dir, float minDistance,
                                                       float minDistanceToEnemy, bool seeEnemy) const;
    // Among samples meeting both minimums, the farthest from (nearest to) `toPos`; ties go to the
    // later sample.
    const NearPositionData* GetFarestPositionToPos(const Vector3& toPos, float minDistanceFromMe,
                                                   float minDistanceToEnemy) const;
    const NearPositionData* GetNearestPositionToPos(const Vector3& toPos, float minDistanceFromMe,
                                                    float minDistanceToEnemy) const;
    // A uniformly random sample meeting the minimums and `seeEnemy` whose direction's dot with
    // `dir` lies in [lowestDot, highestDot]; null when there is none.
    const NearPositionData* GetRandomPositionInDirection(const Vector3& dir, float minDistance,
                                                         float minDistanceToEnemy, float highestDot,
                                                         float lowestDot, bool seeEnemy) const;

    float Distance() const { return m_Distance; }
    int MaxPosition() const { return m_MaxPosition; }

    Ref<Agent> Owner;
    std::vector<NearPositionData> Positions;

private:
    const NearPositionData* BestInDirection(const Vector3& dir, float minDistance, float minDistanceToEnemy,
                                            const bool* seeEnemy) const;
    Vector3 OwnerPosition() const;

    float m_Distance = 0.f;  // metres, the sampling radius
    int m_MaxPosition = 0;
};

}  // namespace game
