/*
 * Resolves the game's named layers to an index and a bit mask each, and stores them in shared
 * variables. Setup has to run before code that reads those values.
 */
#include "game/core/ObjectLayer.h"

#include <string>
#include <string_view>

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Looks the layer up and gives its mask; a missing layer gives index -1 and mask 0.
void Find(std::string_view name, int& layer, int& mask) {
    layer = ProjectSettings::NameToLayer(name);
    // Mask 0 has no bit set, so tests against it match no layer.
    if (layer < 0) {
        PlatformLog::Error("ObjectLayer::Setup() ... no layer is named '" + std::string(name) +
                           "': add it to \"layers\" in ProjectSettings.json");
        mask = 0;
        return;
    }
    // Layer 8 gives 256. The shift is unsigned so that layer 31 is well defined, and the remainder
    // keeps the shift count below 32.
    mask = static_cast<int>(uint32_t{1} << (static_cast<uint32_t>(layer) % 32u));
}

}  // namespace

void ObjectLayer::Setup() {
    Find("Default", Default, ObjectLayerMask::Default);
    Find("Enemy", Enemy, ObjectLayerMask::Enemy);
    Find("EnemyBox", EnemyBox, ObjectLayerMask::EnemyBox);
    Find("Ignore Bullets", IgnoreBullets, ObjectLayerMask::IgnoreBullets);
    Find("Ignore Player", IgnorePlayer, ObjectLayerMask::IgnorePlayer);
    Find("Ignore Raycast", IgnoreRaycast, ObjectLayerMask::IgnoreRaycast);
    Find("Player", Player, ObjectLayerMask::Player);
}

}  // namespace game
