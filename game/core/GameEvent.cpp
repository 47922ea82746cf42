/*
 * Registers the fields through which level data fills a flag change: its name, state and delay.
 */
#include "game/core/GameEvent.h"

namespace game {
namespace {

const auto s_record = RecordType<GameEvent>("GameEvent")
                          .Field("Name", &GameEvent::Name)
                          .Field("State", &GameEvent::State)
                          .Field("Delay", &GameEvent::Delay);

}  // namespace
}  // namespace game
