/*
 * Refreshes the pass before asking whether any effect is active, so a flash-bang ending this frame
 * can switch the pass off in the same frame.
 */
#include "game/effects/ScreenSpaceLightFXMgr.h"

#include "game/effects/QVScreenSpaceVertexGridFX.h"

namespace game {
namespace {

const auto s_type = ComponentType<ScreenSpaceLightFXMgr>("ScreenSpaceLightFXMgr");

}  // namespace

void ScreenSpaceLightFXMgr::LateUpdate() {
    QVScreenSpaceVertexGridFX* pass = QVScreenSpaceVertexGridFX::Instance();
    if (pass == nullptr) return;
    pass->InternalUpdate();
    const bool on = pass->AnyEffectActive();
    if (pass->Enabled() != on) pass->SetEnabled(on);
}

}  // namespace game
