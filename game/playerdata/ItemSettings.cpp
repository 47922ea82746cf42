/*
 * Registers the names by which data refers to items: four enums (id, type, use and behaviour) and
 * the fields of ItemSettings. The work is done by the constructors of namespace-scope constants
 * during static initialisation, so nothing here is called directly. The enum tables pair each name
 * with its value, while the component table pairs each field name with a member pointer.
 */
#include "game/playerdata/ItemSettings.h"

namespace game {

namespace {

// A new item needs a row here as well as in the enum, since EnumText::Name finds its text through
// this registration: MiniMortar prints as "MiniMortar", but without its row it would print as
// "18". MaxItems has a row too, although it is a count, so code that walks these values has to
// leave it out itself.
const EnumType<E_ItemID> s_itemId("E_ItemID", {{"None", E_ItemID::None},
                                               {"Bandage", E_ItemID::Bandage},
                                               {"MedKit", E_ItemID::MedKit},
                                               {"ReviveKit", E_ItemID::ReviveKit},
                                               {"Bait", E_ItemID::Bait},
                                               {"GrenadeBait", E_ItemID::GrenadeBait},
                                               {"GrenadeFrag", E_ItemID::GrenadeFrag},
                                               {"GrenadeSticky", E_ItemID::GrenadeSticky},
                                               {"Mine", E_ItemID::Mine},
                                               {"CutterMechanical", E_ItemID::CutterMechanical},
                                               {"CutterLaser", E_ItemID::CutterLaser},
                                               {"Turret", E_ItemID::Turret},
                                               {"BoosterXP", E_ItemID::BoosterXP},
                                               {"BoosterMoney", E_ItemID::BoosterMoney},
                                               {"BoosterSpeed", E_ItemID::BoosterSpeed},
                                               {"BoosterDamage", E_ItemID::BoosterDamage},
                                               {"SloMotion", E_ItemID::SloMotion},
                                               {"BigHeads", E_ItemID::BigHeads},
                                               {"MiniMortar", E_ItemID::MiniMortar},
                                               {"LaserTurret", E_ItemID::LaserTurret},
                                               {"MaxItems", E_ItemID::MaxItems}});

// Defense is 0 and also the default of ItemSettings::ItemType, so a newly constructed record
// counts as a defense item until its type is set.
const EnumType<E_ItemType> s_itemType("E_ItemType", {{"Defense", E_ItemType::Defense},
                                                     {"Offense", E_ItemType::Offense},
                                                     {"PowerUps", E_ItemType::PowerUps}});

// A newly constructed record is Passive, so an item meant for a HUD button has to be given
// Activate explicitly.
const EnumType<E_ItemUse> s_itemUse("E_ItemUse",
                                    {{"Passive", E_ItemUse::Passive}, {"Activate", E_ItemUse::Activate}});

// Some names also occur in E_ItemID with other numbers: SloMotion is 5 here and 16 there, BigHeads
// is 10 here and 17 there. The two enums must not be cast into each other; a record links them
// through its separate ID and ItemBehaviour fields.
const EnumType<E_ItemBehaviour> s_itemBehaviour("E_ItemBehaviour",
                                                {{"None", E_ItemBehaviour::None},
                                                 {"Throw", E_ItemBehaviour::Throw},
                                                 {"Place", E_ItemBehaviour::Place},
                                                 {"Heal", E_ItemBehaviour::Heal},
                                                 {"ReviveAndKillAll", E_ItemBehaviour::ReviveAndKillAll},
                                                 {"SloMotion", E_ItemBehaviour::SloMotion},
                                                 {"IncreaseMoney", E_ItemBehaviour::IncreaseMoney},
                                                 {"IncreaseXp", E_ItemBehaviour::IncreaseXp},
                                                 {"IncreaseSpeed", E_ItemBehaviour::IncreaseSpeed},
                                                 {"IncreaseDamage", E_ItemBehaviour::IncreaseDamage},
                                                 {"BigHeads", E_ItemBehaviour::BigHeads}});

// DISABLED to ImageName come from the base Settings<E_ItemID>; the fields from MoneyCost on are
// declared in ItemSettings. The strings are the names under which the fields are registered, so
// they are kept letter for letter, MaxCountInMisson included. A field added to the class needs its
// own line here to be registered. PowerUpModifier starts at 1, which as a factor changes nothing,
// whereas the other numbers declared in ItemSettings start at 0.
const auto s_type = ComponentType<ItemSettings>("ItemSettings")
                        .Field("DISABLED", &ItemSettings::DISABLED)
                        .Field("GUID", &ItemSettings::GUID)
                        .Field("ID", &ItemSettings::ID)
                        .Field("Name", &ItemSettings::Name)
                        .Field("Description", &ItemSettings::Description)
                        .Field("Rank", &ItemSettings::Rank)
                        .Field("ShopWidgetPrefab", &ItemSettings::ShopWidgetPrefab)
                        .Field("HudWidgetPrefab", &ItemSettings::HudWidgetPrefab)
                        .Field("SaleInPercent", &ItemSettings::SaleInPercent)
                        .Field("NewInShop", &ItemSettings::NewInShop)
                        .Field("ImageName", &ItemSettings::ImageName)
                        .Field("MoneyCost", &ItemSettings::MoneyCost)
                        .Field("GoldCost", &ItemSettings::GoldCost)
                        .Field("ItemType", &ItemSettings::ItemType)
                        .Field("ItemUse", &ItemSettings::ItemUse)
                        .Field("ItemBehaviour", &ItemSettings::ItemBehaviour)
                        .Field("UseSound", &ItemSettings::UseSound)
                        .Field("SpawnObject", &ItemSettings::SpawnObject)
                        .Field("Count", &ItemSettings::Count)
                        .Field("MaxCountInMisson", &ItemSettings::MaxCountInMisson)
                        .Field("InfiniteUse", &ItemSettings::InfiniteUse)
                        .Field("Timer", &ItemSettings::Timer)
                        .Field("RechargeModificator", &ItemSettings::RechargeModificator)
                        .Field("PowerUpModifier", &ItemSettings::PowerUpModifier)
                        .Field("HealHP", &ItemSettings::HealHP);

}  // namespace

}  // namespace game
