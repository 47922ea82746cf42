/*
 * Ties texts to the upgrade enums' values and to the fields of UpgradeSettings. The three objects
 * have internal linkage and are not used again here, so their effect lies in their construction
 * during static initialisation. Within one source file that runs from top to bottom, so both enum
 * tables exist before the record's field table is built.
 */
#include "game/playerdata/UpgradeSettings.h"

namespace game {

namespace {

// C++ keeps no enum names at run time, so each pair is written by hand, and a new member of
// E_UpgradeID needs its own line here.
const EnumType<E_UpgradeID> s_upgradeId("E_UpgradeID",
                                        {{"WeaponSlot1", E_UpgradeID::WeaponSlot1},
                                         {"WeaponSlot2", E_UpgradeID::WeaponSlot2},
                                         {"WeaponSlotExclusive", E_UpgradeID::WeaponSlotExclusive},
                                         {"ItemSlot1", E_UpgradeID::ItemSlot1},
                                         {"ItemSlot2", E_UpgradeID::ItemSlot2},
                                         {"ItemSlotExclusive", E_UpgradeID::ItemSlotExclusive},
                                         {"Health1", E_UpgradeID::Health1},
                                         {"Health2", E_UpgradeID::Health2},
                                         {"HealthExclusive", E_UpgradeID::HealthExclusive},
                                         {"Ammo1", E_UpgradeID::Ammo1},
                                         {"AmmoExclusive", E_UpgradeID::AmmoExclusive},
                                         {"AutohealKit", E_UpgradeID::AutohealKit},
                                         {"ImproveRadar", E_UpgradeID::ImproveRadar},
                                         {"UnlockAll", E_UpgradeID::UnlockAll}});

// The position in this table does not set the shop order; ShopItemId::CompareTo goes by the
// numeric values of the enum members.
const EnumType<E_UpgradeType> s_upgradeType("E_UpgradeType", {{"WeaponSlot", E_UpgradeType::WeaponSlot},
                                                              {"ItemSlot", E_UpgradeType::ItemSlot},
                                                              {"AmmoBooster", E_UpgradeType::AmmoBooster},
                                                              {"AutoHeal", E_UpgradeType::AutoHeal},
                                                              {"Radar", E_UpgradeType::Radar},
                                                              {"HealthBooster", E_UpgradeType::HealthBooster},
                                                              {"UnlockAll", E_UpgradeType::UnlockAll}});

// MoneyCost, GoldCost and UpgradeType are declared in UpgradeSettings itself; the other members
// are inherited from Settings<E_UpgradeID>. The text and the member pointer are independent, so
// renaming a member does not change the name it is listed under.
const auto s_type = ComponentType<UpgradeSettings>("UpgradeSettings")
                        .Field("DISABLED", &UpgradeSettings::DISABLED)
                        .Field("GUID", &UpgradeSettings::GUID)
                        .Field("ID", &UpgradeSettings::ID)
                        .Field("Name", &UpgradeSettings::Name)
                        .Field("Description", &UpgradeSettings::Description)
                        .Field("Rank", &UpgradeSettings::Rank)
                        .Field("ShopWidgetPrefab", &UpgradeSettings::ShopWidgetPrefab)
                        .Field("HudWidgetPrefab", &UpgradeSettings::HudWidgetPrefab)
                        .Field("SaleInPercent", &UpgradeSettings::SaleInPercent)
                        .Field("NewInShop", &UpgradeSettings::NewInShop)
                        .Field("ImageName", &UpgradeSettings::ImageName)
                        .Field("MoneyCost", &UpgradeSettings::MoneyCost)
                        .Field("GoldCost", &UpgradeSettings::GoldCost)
                        .Field("UpgradeType", &UpgradeSettings::UpgradeType);

}  // namespace

}  // namespace game
