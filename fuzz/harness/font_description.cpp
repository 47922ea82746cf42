// Bitmap font descriptions (".fnt.txt"), parsed into a font, whose every character is then
// measured as the GUI does.
#include "engine/core/SceneObject.h"
#include "fuzz/FuzzSupport.h"
#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_FontEx.h"

FUZZ_TARGET(font_description) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    static game::GUIBase_FontEx* font =
        &engine::SceneObject::Create("Fuzz font").AddComponent<game::GUIBase_FontEx>();
    font->ParseFNTFile(fuzz::AsText(data, size));
    font->Initialize();
    for (const auto& character : font->CharSet()._CharTable) {
        float width = 0.f;
        engine::Rect sprite, uv;
        font->GetCharDescription(character.Char, width, sprite, uv, true, false, true);
    }
    (void)font->GetFontHeight();
    return 0;
}
