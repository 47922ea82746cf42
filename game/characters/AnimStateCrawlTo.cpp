#include "game/characters/AnimStateCrawlTo.h"

#include "game/characters/AgentActionCrawlTo.h"

namespace game {

E_MotionSide AnimStateCrawlTo::Side() const {
    const auto* crawl = dynamic_cast<const AgentActionCrawlTo*>(Action.Get());
    return crawl != nullptr ? crawl->MotionSide : E_MotionSide::Center;
}

}  // namespace game
