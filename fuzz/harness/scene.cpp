// Scene and prefab files: the same text read in both forms (every object, component and field
// checked, references and resources resolved).
#include <string>

#include "engine/data/SceneDocument.h"
#include "fuzz/FuzzSupport.h"

FUZZ_TARGET(scene) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    const std::string_view text = fuzz::AsText(data, size);
    std::string error;
    for (auto form : {engine::SceneDocument::Form::Scene, engine::SceneDocument::Form::Prefab}) {
        const auto document = engine::SceneDocument::Parse(text, "Scenes/Fuzz.json", form, error);
        if (!document && error.empty()) __builtin_trap();  // a refusal always says why
    }
    return 0;
}
