/*
 * Registers the component type and keeps the object's transform on waking.
 */
#include "game/core/EntryPoint.h"

namespace game {
namespace {

const auto s_type = ComponentType<EntryPoint>("EntryPoint");

}  // namespace

void EntryPoint::Awake() {
    Transform = &GetTransform();
}

}  // namespace game
