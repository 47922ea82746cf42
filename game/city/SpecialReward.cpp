#include "game/city/SpecialReward.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

using Type = SpecialReward::Type;

const EnumType<Type> s_type("SpecialReward.Type", {{"None", Type::None},
                                                   {"Auto", Type::Auto},
                                                   {"RockStock", Type::RockStock},
                                                   {"Chopper_Mission", Type::Chopper_Mission},
                                                   {"Scientist", Type::Scientist},
                                                   {"Bunker", Type::Bunker},
                                                   {"Bunker2", Type::Bunker2},
                                                   {"DailyRewardMission", Type::DailyRewardMission},
                                                   {"SecondMission", Type::SecondMission}});

}  // namespace
}  // namespace game
