// The project settings file (data/ProjectSettings.json); the shipped settings come back after
// each input.
#include "engine/data/ProjectSettings.h"
#include "fuzz/FuzzSupport.h"

FUZZ_TARGET(project_settings) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    static const engine::ProjectSettings shipped = engine::ProjectSettings::Current();
    engine::ProjectSettings::LoadFromText(fuzz::AsText(data, size), "ProjectSettings.json");
    engine::ProjectSettings::Current() = shipped;
    return 0;
}
