/*
 * Answers position queries by scanning Positions once per call and returning a pointer into that
 * array, or null when no sample qualifies. The queries rely on the distances and visibility stored
 * in each sample; the owner's current position is read only to work out directions. A result stays
 * usable only while Positions is not resized, and a later Reset changes the sample it points to.
 */
#include "game/ai/AiRecon.h"

#include <algorithm>

#include "game/characters/Agent.h"

namespace game {
namespace {

// With a unit-length dir this admits samples up to about 84 degrees away from it. The dot is not
// divided by dir's length, so a longer dir loosens the limit.
constexpr float kMinDirectionDot = 0.1f;
// A sample more than 1000 m from the target point is never picked as the nearest, even when it is
// the only one.
constexpr float kNearestStart = 1000.f;  // metres

}  // namespace

// A negative maxPosition becomes 0, which leaves the ring empty and makes every query return null.
AiRecon::AiRecon(Agent* owner, int maxPosition, float distance)
    : Owner(owner), Positions(static_cast<size_t>(std::max(0, maxPosition))), m_Distance(distance),
      m_MaxPosition(std::max(0, maxPosition)) {}

// Position and DistanceToNearestEnemy keep their old values. The zeroed Distance is what makes a
// reset sample fail any query with a positive minimum distance.
void AiRecon::Reset() {
    for (NearPositionData& sample : Positions) sample.Reset();
}

Vector3 AiRecon::OwnerPosition() const {
    const Agent* owner = Owner.Get();
    return owner != nullptr ? owner->Position() : Vector3::Zero();
}

// A greedy pass whose result depends on the order of the samples. With minDistance 2, a first
// sample at 5 m with dot 0.5 is accepted and raises the minimum to 5, so a second one at 4 m with
// dot 0.9 is skipped although it matches better.
const AiRecon::NearPositionData* AiRecon::BestInDirection(const Vector3& dir, float minDistance,
                                                          float minDistanceToEnemy, const bool* seeEnemy) const {
    const Vector3 origin = OwnerPosition();
    const NearPositionData* best = nullptr;
    float bestDot = kMinDirectionDot;
    float running = minDistance;
    for (const NearPositionData& sample : Positions) {
        if (sample.DistanceToNearestEnemy < minDistanceToEnemy || sample.Distance < running) continue;
        // A null seeEnemy means visibility does not matter; otherwise it must match exactly, so
        // false asks for hidden positions only.
        if (seeEnemy != nullptr && sample.SeeEnemy != *seeEnemy) continue;
        const float dot = Vector3::Dot((sample.Position - origin).Normalized(), dir);
        if (dot >= bestDot) {
            bestDot = dot;
            best = &sample;
            running = sample.Distance;
        }
    }
    return best;
}

const AiRecon::NearPositionData* AiRecon::GetBestPositionInDirection(const Vector3& dir, float minDistance,
                                                                     float minDistanceToEnemy) const {
    return BestInDirection(dir, minDistance, minDistanceToEnemy, nullptr);
}

const AiRecon::NearPositionData* AiRecon::GetBestPositionInDirection(const Vector3& dir, float minDistance,
                                                                     float minDistanceToEnemy, bool seeEnemy) const {
    return BestInDirection(dir, minDistance, minDistanceToEnemy, &seeEnemy);
}

const AiRecon::NearPositionData* AiRecon::GetFarestPositionToPos(const Vector3& toPos, float minDistanceFromMe,
                                                                 float minDistanceToEnemy) const {
    const NearPositionData* best = nullptr;
    // Starting at 0 and comparing with >= lets even a sample lying exactly on toPos win, so null
    // means that no sample met the minimums.
    float farthest = 0.f;
    for (const NearPositionData& sample : Positions) {
        if (sample.Distance < minDistanceFromMe || sample.DistanceToNearestEnemy < minDistanceToEnemy) continue;
        const float distance = Vector3::Distance(sample.Position, toPos);
        if (distance >= farthest) {
            farthest = distance;
            best = &sample;
        }
    }
    return best;
}

const AiRecon::NearPositionData* AiRecon::GetNearestPositionToPos(const Vector3& toPos, float minDistanceFromMe,
                                                                  float minDistanceToEnemy) const {
    const NearPositionData* best = nullptr;
    float nearest = kNearestStart;
    for (const NearPositionData& sample : Positions) {
        if (sample.Distance < minDistanceFromMe || sample.DistanceToNearestEnemy < minDistanceToEnemy) continue;
        const float distance = Vector3::Distance(sample.Position, toPos);
        if (distance <= nearest) {
            nearest = distance;
            best = &sample;
        }
    }
    return best;
}

const AiRecon::NearPositionData* AiRecon::GetRandomPositionInDirection(const Vector3& dir, float minDistance,
                                                                       float minDistanceToEnemy, float highestDot,
                                                                       float lowestDot, bool seeEnemy) const {
    const Vector3 origin = OwnerPosition();
    std::vector<const NearPositionData*> candidates;
    for (const NearPositionData& sample : Positions) {
        if (sample.Distance < minDistance || sample.DistanceToNearestEnemy < minDistanceToEnemy) continue;
        if (sample.SeeEnemy != seeEnemy) continue;
        const float dot = Vector3::Dot((sample.Position - origin).Normalized(), dir);
        if (dot < lowestDot || dot > highestDot) continue;
        candidates.push_back(&sample);
    }
    // Must come before the draw, since an empty list has no element to index.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace game
