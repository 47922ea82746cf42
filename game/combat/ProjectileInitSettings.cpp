/*
 * Turns the inspector's three numbers into a shot record with no shooter, weapon or ignored node.
 */
#include "game/combat/ProjectileInitSettings.h"

namespace game {

ProjectileInitSettings::ProjectileInitSettings(const ProjectileInitSettingsInspector& inspector)
    : Damage(inspector.Damage), Impuls(inspector.Impuls), Speed(inspector.Speed), Destination(Vector3::Zero()) {}

}  // namespace game
