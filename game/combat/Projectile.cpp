#include "game/combat/Projectile.h"

namespace game {

void Projectile::ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) {
    Transform& node = GetTransform();
    node.SetPosition(pos);
    if (dir.SqrMagnitude() > 0.f) node.SetRotation(Quaternion::LookRotation(dir));
    Settings = inSettings;
    hitProcessed = false;
    ignoreThisHit = false;
}

}  // namespace game
