/*
 * Registers Teleport and its five data fields by name; level data must use the same spelling,
 * including the capital U in FadeOUtTime.
 */
#include "game/core/Teleport.h"

namespace game {
namespace {

const auto s_type = ComponentType<Teleport>("Teleport")
                        .Field("Destination", &Teleport::Destination)
                        .Field("TeleportDelay", &Teleport::TeleportDelay)
                        .Field("FadeOUtTime", &Teleport::FadeOUtTime)
                        .Field("FadeInTime", &Teleport::FadeInTime)
                        .Field("Sound", &Teleport::Sound);

}  // namespace

}  // namespace game
