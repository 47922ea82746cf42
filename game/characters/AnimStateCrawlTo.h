#pragma once
// A legless zombie's crawl to a CrawlTo action's FinalPosition: the go-to along the navigation
// mesh at the crawl speed with the crawl clip of the action's side, the motion as the action
// gives it. A crawler cannot use action points: one reached on its path kills it, and so does
// crawling longer than the base settings' MaxCrawlTime while far (CrawlTimePlayerRange or more)
// from its target.

#include "game/characters/AnimStateGoTo.h"

namespace game {

class AnimStateCrawlTo : public AnimStateGoTo {
public:
    using AnimStateGoTo::AnimStateGoTo;
    std::string_view Name() const override { return "AnimStateCrawlTo"; }

    void Update() override;
    E_MotionType GetMotionType() const override;
    E_MoveType GetMoveType() const override;
    void UpdateActionPoint() override;
    void UpdateCrawlTime();
    // The zombie takes its whole health as damage from itself.
    void KillMe();

protected:
    E_AgentActionType ActionType() const override { return E_AgentActionType::CrawlTo; }
    E_MotionSide Side() const override;
};

}  // namespace game
