#include "game/core/OnGameEvent.h"

namespace game {
namespace {

const auto s_record = RecordType<OnGameEvent>("OnGameEvent")
                          .Field("Name", &OnGameEvent::Name)
                          .Field("State", &OnGameEvent::State);

}  // namespace
}  // namespace game
