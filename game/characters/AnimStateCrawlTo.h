#pragma once
// Crawling to a place: the go-to state with the crawl clips of the action's side.

#include "game/characters/AnimStateGoTo.h"

namespace game {

class AnimStateCrawlTo : public AnimStateGoTo {
public:
    using AnimStateGoTo::AnimStateGoTo;
    std::string_view Name() const override { return "AnimStateCrawlTo"; }

protected:
    E_AgentActionType ActionType() const override { return E_AgentActionType::CrawlTo; }
    E_MotionSide Side() const override;
};

}  // namespace game
