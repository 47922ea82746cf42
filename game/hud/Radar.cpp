/*
 * Draws the radar from values computed elsewhere and keeps no state of its own: what is shown is
 * read back from the images' objects. Calls by index go through At, which turns a bad index into
 * null, and what follows ignores null, so a scene with fewer images just shows fewer marks.
 * Positions pass through the HUD's conversion before they reach a transform.
 */
#include "game/hud/Radar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/hud/Hud.h"

namespace game {
namespace {

const auto s_type = ComponentType<Radar>("Radar")
                        .Field("bg", &Radar::bg)
                        .Field("Pulse", &Radar::Pulse)
                        .Field("enemies", &Radar::enemies)
                        .Field("specialObjects", &Radar::specialObjects)
                        .Field("ZombiesBehind", &Radar::ZombiesBehind)
                        .Field("ZombiesBehindBck", &Radar::ZombiesBehindBck);

// Compares with the object's own flag first, so asking for the state it already has does not
// switch it again.
void SetActive(engine::Image* image, bool show) {
    if (image != nullptr && image->Owner().ActiveSelf() != show) image->Owner().SetActive(show);
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) image->SetAlpha(alpha);
}

void PlaceAt(engine::Image* image, Vector3 ownGuiPos) {
    if (image == nullptr) return;
    // The HUD is looked up at each call rather than kept. Without one the position is applied
    // unconverted.
    const Hud* hud = Hud::Instance();
    image->GetTransform().SetPosition(hud != nullptr ? hud->ConvertToScreenPos(ownGuiPos) : ownGuiPos);
}

}  // namespace

engine::Image* Radar::At(const std::vector<Ref<engine::Image>>& images, int index) {
    // The negative test comes before the cast to an unsigned type. With nine images, 0 to 8 give
    // an entry and 9 or -1 give null; a valid index may still give null when that entry is unset.
    if (index < 0 || static_cast<size_t>(index) >= images.size()) return nullptr;
    return images[static_cast<size_t>(index)].Get();
}

void Radar::ShowRadar(bool show) {
    if (Owner().ActiveSelf() != show) Owner().SetActive(show);
}

void Radar::ShowPulse(bool show) { SetActive(Pulse.Get(), show); }

void Radar::FadePulse(float alpha) { SetAlpha(Pulse.Get(), alpha); }

void Radar::SetPulseScale(float scale) {
    if (engine::Image* pulse = Pulse.Get()) pulse->GetTransform().SetLocalScale({scale, scale, scale});
}

void Radar::ShowEnemy(int index, bool show) { SetActive(At(enemies, index), show); }

// Reads the flag that ShowEnemy sets on the blip's own object. ShowRadar switches a different
// object, so hiding the radar does not write this answer.
bool Radar::EnemyShown(int index) const {
    const engine::Image* image = At(enemies, index);
    return image != nullptr && image->Owner().ActiveSelf();
}

void Radar::SetEnemyPosition(int index, Vector3 ownGuiPos) { PlaceAt(At(enemies, index), ownGuiPos); }

void Radar::SetEnemyScale(int index, Vector3 scale) {
    if (engine::Image* image = At(enemies, index)) image->GetTransform().SetLocalScale(scale);
}

void Radar::SetEnemyColor(int index, Color color) {
    if (engine::Image* image = At(enemies, index)) image->SetColor(color);
}

void Radar::ShowSpecialObject(int index, bool show) { SetActive(At(specialObjects, index), show); }

bool Radar::SpecialObjectShown(int index) const {
    const engine::Image* image = At(specialObjects, index);
    return image != nullptr && image->Owner().ActiveSelf();
}

void Radar::SetSpecialObjectPosition(int index, Vector3 ownGuiPos) { PlaceAt(At(specialObjects, index), ownGuiPos); }

void Radar::FadeSpecialObject(int index, float alpha) { SetAlpha(At(specialObjects, index), alpha); }

void Radar::ShowZombieBehind(bool show) { SetActive(ZombiesBehind.Get(), show); }

// The face's earlier sprite is not kept, so nothing here can put it back.
void Radar::SetRadarLow() {
    engine::Image* face = bg.Get();
    const engine::Image* backing = ZombiesBehindBck.Get();
    if (face == nullptr || backing == nullptr) return;
    // An image resolves its sprite when it wakes; the backing may sit inactive and not have woken.
    std::shared_ptr<engine::Sprite> picture = backing->GetSprite();
    // The lookup by name runs only when the backing holds no sprite yet but has a name for one. If
    // that finds nothing either, the face keeps its present picture.
    if (picture == nullptr && !backing->sprite.empty()) picture = engine::Sprite::Find(backing->sprite);
    if (picture != nullptr) face->SetSprite(std::move(picture));
}

}  // namespace game
