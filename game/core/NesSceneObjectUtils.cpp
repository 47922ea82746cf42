/*
 * Registers two methods by name so that wired actions can switch the owning object on or off or
 * play its animation.
 */
#include "game/core/NesSceneObjectUtils.h"

#include "game/core/NESActionAttribute.h"

namespace game {
namespace {

const auto s_type = ComponentType<NesSceneObjectUtils>("NesSceneObjectUtils")
                        .Method("Enable", &NesSceneObjectUtils::Enable)
                        .Method("PlayAnim", &NesSceneObjectUtils::PlayAnim);

// The names given here are the same strings as the method names registered above; change both
// together, along with m_TargetAction in level data.
const auto& s_enable = NESActionAttribute::Declare<NesSceneObjectUtils>("Enable");
const auto& s_playAnim = NESActionAttribute::Declare<NesSceneObjectUtils>("PlayAnim");

}  // namespace

void NesSceneObjectUtils::Enable(bool enable) {
    Owner().SetActive(enable);
}

void NesSceneObjectUtils::PlayAnim() {
    if (Animation* animation = GetComponent<Animation>()) animation->Play();
}

}  // namespace game
