/*
 * Each frame the dimming layer is switched on or off to match three watched panels; without a
 * layer nothing happens, and an unset panel counts as closed.
 */
#include "game/online/PanelMask.h"

namespace game {
namespace {

const auto s_type = ComponentType<PanelMask>("PanelMask")
                        .Field("popad", &PanelMask::popad)
                        .Field("moreGame", &PanelMask::moreGame)
                        .Field("quitGame", &PanelMask::quitGame)
                        .Field("mask", &PanelMask::mask);

bool Open(const Ref<SceneObject>& panel) {
    const SceneObject* o = panel.Get();
    return o != nullptr && o->ActiveSelf();
}

}  // namespace

void PanelMask::Update() {
    SceneObject* layer = mask.Get();
    if (layer == nullptr) return;
    const bool any = Open(popad) || Open(moreGame) || Open(quitGame);
    // SetActive is called only when the state differs, not every frame.
    if (layer->ActiveSelf() != any) layer->SetActive(any);
}

}  // namespace game
