#pragma once
// A hand weapon of the shotgun kind: each shot spawns ProjectilesPerShot pellets sharing one shot
// record, the first along the aimed direction without dispersion, the others spread in the
// dispersion cone. Each pellet carries the settings' damage divided by the pellet count, so a shot
// whose pellets all hit deals the settings' damage.
//
// Level data: {"type": "WeaponShotgun", "fields": {"ProjectilesPerShot": 8, ...the fields of WeaponBase...}}.

#include "game/combat/WeaponBase.h"

namespace game {

class WeaponShotgun : public WeaponBase {
public:
    void Initialize(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModifier) override;
    void SpawnProjectile() override;

    int ProjectilesPerShot = 8;  // >= 1; a smaller value counts as 1 (warned at Initialize)

private:
    int PelletCount() const { return ProjectilesPerShot < 1 ? 1 : ProjectilesPerShot; }
};

}  // namespace game
