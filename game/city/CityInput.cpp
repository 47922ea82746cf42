#include "game/city/CityInput.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityInput>("CityInput");

}  // namespace
}  // namespace game
