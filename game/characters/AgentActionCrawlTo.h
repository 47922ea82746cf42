/*
 * Holds the request to crawl to a point, adding a crawl pose side to the fields shared with the
 * other go-to action.
 */
#pragma once
// Crawl to a place along the navigation mesh.

#include "game/characters/AgentActionGoToBase.h"
#include "game/characters/E_MotionSide.h"

namespace game {

class AgentActionCrawlTo : public AgentActionGoToBase {
public:
    AgentActionCrawlTo() : AgentActionGoToBase(E_AgentActionType::CrawlTo) {
        Motion = E_MotionType::Crawl;
        MinDistance = 0.3f;
    }

    // Sets the shared fields itself instead of calling the base Reset, which would put back Run
    // and 0.5 m.
    void Reset() override {
        MotionSide = E_MotionSide::Center;
        LookTarget = nullptr;
        MoveType = E_MoveType::Forward;
        Motion = E_MotionType::Crawl;
        MinDistance = 0.3f;
        DontChangeParameters = false;
        UseNavMeshAgentRotation = true;
    }

    E_MotionSide MotionSide = E_MotionSide::Center;
};

}  // namespace game
