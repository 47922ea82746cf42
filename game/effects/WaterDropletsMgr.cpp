/*
 * After the frame's updates, asks both sources of drops whether any are left and switches the
 * refraction pass to match.
 */
#include "game/effects/WaterDropletsMgr.h"

#include "game/effects/QVRefractionEffects.h"
#include "game/effects/ScreenDrops.h"
#include "game/effects/WaterDroplets.h"

namespace game {
namespace {

const auto s_type = ComponentType<WaterDropletsMgr>("WaterDropletsMgr");

}  // namespace

void WaterDropletsMgr::Start() { m_WaterDroplets = GetComponent<WaterDroplets>(); }

void WaterDropletsMgr::LateUpdate() {
    QVRefractionEffects* pass = QVRefractionEffects::Instance();
    const ScreenDrops* drops = ScreenDrops::Instance();
    const WaterDroplets* sim = m_WaterDroplets.Get();
    const bool live = (drops != nullptr && drops->NumDecals() > 0) || (sim != nullptr && sim->NumActiveDroplets() > 0);
    // The pass is touched only when its state differs from the wanted one.
    if (pass != nullptr && pass->Enabled() != live) pass->SetEnabled(live);
    // Without a pass the flag is false, even while drops exist.
    PostFXTracking::RefractionFXActive = pass != nullptr && live;
}

}  // namespace game
