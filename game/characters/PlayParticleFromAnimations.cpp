/*
 * Registers two clip event handlers with empty bodies, so the events are accepted and have no
 * effect.
 */
#include "game/characters/PlayParticleFromAnimations.h"

namespace game {
namespace {

// The strings are the names the handlers are found by and must match the clips.
const auto s_type = ComponentType<PlayParticleFromAnimations>("PlayParticleFromAnimations")
                        .Method("AnimNotify_PlayOneShot", &PlayParticleFromAnimations::AnimNotify_PlayOneShot)
                        .Method("AnimNotify_Stop", &PlayParticleFromAnimations::AnimNotify_Stop);

}  // namespace

void PlayParticleFromAnimations::AnimNotify_PlayOneShot(std::string /*name*/) {}

void PlayParticleFromAnimations::AnimNotify_Stop(std::string /*name*/) {}

}  // namespace game
