#include "game/combat/E_WeaponID.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Data files name weapons by their member names ("ID": "Colt1911").
const EnumType<E_WeaponID> s_weaponId("E_WeaponID", {{"None", E_WeaponID::None},
                                                     {"Colt1911", E_WeaponID::Colt1911},
                                                     {"Uzi", E_WeaponID::Uzi},
                                                     {"M4", E_WeaponID::M4},
                                                     {"Striker", E_WeaponID::Striker},
                                                     {"KSG", E_WeaponID::KSG},
                                                     {"Remington870", E_WeaponID::Remington870},
                                                     {"RemingtonTactics", E_WeaponID::RemingtonTactics},
                                                     {"Minigun", E_WeaponID::Minigun},
                                                     {"WaltherP99", E_WeaponID::WaltherP99},
                                                     {"Scorpion", E_WeaponID::Scorpion},
                                                     {"P90", E_WeaponID::P90},
                                                     {"Bren", E_WeaponID::Bren},
                                                     {"AK47", E_WeaponID::AK47},
                                                     {"LeeEnfield303", E_WeaponID::LeeEnfield303},
                                                     {"Lupara", E_WeaponID::Lupara},
                                                     {"VomitRed", E_WeaponID::VomitRed},
                                                     {"VomitGreen", E_WeaponID::VomitGreen},
                                                     {"Chainsaw", E_WeaponID::Chainsaw},
                                                     {"Propeller", E_WeaponID::Propeller},
                                                     {"Winchester", E_WeaponID::Winchester},
                                                     {"Lewis", E_WeaponID::Lewis},
                                                     {"AlienGun", E_WeaponID::AlienGun},
                                                     {"Max", E_WeaponID::Max}});

}  // namespace
}  // namespace game
