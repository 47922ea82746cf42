/*
 * Registers the test components with the engine by name and supplies the bodies of those that do
 * something. The work is started by the engine's entry points or by the registered methods, and
 * the results go to the log, apart from one method that also switches its object off. The
 * components share no state with one another.
 */
#include "game/foundation/DiagnosticComponents.h"

#include <string>

#include "engine/render/Texture.h"

namespace game {
namespace {

// These registrations are initialisers of file-scope constants, so they run during static
// initialisation without an explicit call.
const auto s_gob = ComponentType<TestGob>("TestGob")
                       .Method("ConfigureDropletsForDroplets", &TestGob::ConfigureDropletsForDroplets)
                       .Method("ConfigureDropletsForGobs", &TestGob::ConfigureDropletsForGobs)
                       .Method("GetOriginalWaterDropletsParams", &TestGob::GetOriginalWaterDropletsParams);
const auto s_fps = ComponentType<FpsCounter>("FpsCounter");
const auto s_resources = ComponentType<LogResources>("LogResources");
const auto s_clear = ComponentType<ClearAndLoadNextLevel>("ClearAndLoadNextLevel");
const auto s_deactivate = ComponentType<DeactivateFromAnim_Test>("DeactivateFromAnim_Test")
                              .Method("DeactivateFromAnim", &DeactivateFromAnim_Test::DeactivateFromAnim)
                              .Method("OnBecameInvisible", &DeactivateFromAnim_Test::OnBecameInvisible)
                              .Method("OnBecameVisible", &DeactivateFromAnim_Test::OnBecameVisible);

}  // namespace

void LogResources::Start() {
    // Only starts the routine; the lists are written when it resumes after its wait, not during
    // Start.
    StartRoutine(LogLater(), "LogLater");
}

Routine LogResources::LogLater() {
    co_await WaitSeconds(kDelay);
    // Fetched after the wait, so textures loaded in the meantime are listed too. The shared
    // pointers keep each one alive while its line is written, for example "Rock 256x128".
    const std::vector<std::shared_ptr<Texture>> textures = Resources::LoadedResources<Texture>();
    PlatformLog::Info("number of textures " + std::to_string(textures.size()));
    for (const std::shared_ptr<Texture>& texture : textures)
        PlatformLog::Info(texture->Name() + " " + std::to_string(texture->Width()) + "x" +
                          std::to_string(texture->Height()));
    const std::vector<std::shared_ptr<engine::Resource>> objects = Resources::LoadedResources<engine::Resource>();
    PlatformLog::Info("number of objects " + std::to_string(objects.size()));
    for (const std::shared_ptr<engine::Resource>& object : objects) PlatformLog::Info(object->Name());
}

void ClearAndLoadNextLevel::Start() {
    PlatformLog::Info("start uclear and load");
    PlatformLog::Info("load next level");
}

void DeactivateFromAnim_Test::DeactivateFromAnim() {
    PlatformLog::Info("-- DeactivateFromAnim");
    Owner().SetActive(false);  // and everything below it with it
}

void DeactivateFromAnim_Test::OnBecameInvisible() {
    // Only reports the change; the object's active state is left as it is.
    PlatformLog::Info("OnBecameInvisible");
}

void DeactivateFromAnim_Test::OnBecameVisible() {
    PlatformLog::Info("OnBecameVisible");
}

}  // namespace game
