/*
 * Registers the names by which data refers to fund packs: the members of E_FundID and the fields
 * of FundSettings. Both registrations are namespace-scope constants whose constructors do the work
 * during static initialisation, so no function here has to be called.
 */
#include "game/playerdata/FundSettings.h"

namespace game {

namespace {

// EnumText::Name searches this registration, so a new E_FundID member needs a row here too.
// Gold099 prints as "Gold099"; without its row it would print as "1".
const EnumType<E_FundID> s_fundId("E_FundID", {{"Item_None", E_FundID::Item_None},
                                               {"Gold099", E_FundID::Gold099},
                                               {"Gold299", E_FundID::Gold299},
                                               {"Gold499", E_FundID::Gold499},
                                               {"Gold999", E_FundID::Gold999},
                                               {"Gold1299", E_FundID::Gold1299},
                                               {"Money99", E_FundID::Money99},
                                               {"Money299", E_FundID::Money299},
                                               {"Money499", E_FundID::Money499},
                                               {"Money999", E_FundID::Money999},
                                               {"ConvertGold", E_FundID::ConvertGold},
                                               {"ConvertMoney", E_FundID::ConvertMoney},
                                               {"TapJoyWeb", E_FundID::TapJoyWeb},
                                               {"TapJoyInApp", E_FundID::TapJoyInApp}});

// The fields from DISABLED to ImageName are inherited from Settings<E_FundID> and are listed again
// for this type; the rest are FundSettings' own. The ConvertGold field is a bool and has nothing
// to do with the E_FundID member of the same name.
const auto s_type = ComponentType<FundSettings>("FundSettings")
                        .Field("DISABLED", &FundSettings::DISABLED)
                        .Field("GUID", &FundSettings::GUID)
                        .Field("ID", &FundSettings::ID)
                        .Field("Name", &FundSettings::Name)
                        .Field("Description", &FundSettings::Description)
                        .Field("Rank", &FundSettings::Rank)
                        .Field("ShopWidgetPrefab", &FundSettings::ShopWidgetPrefab)
                        .Field("HudWidgetPrefab", &FundSettings::HudWidgetPrefab)
                        .Field("SaleInPercent", &FundSettings::SaleInPercent)
                        .Field("NewInShop", &FundSettings::NewInShop)
                        .Field("ImageName", &FundSettings::ImageName)
                        .Field("GoldCost", &FundSettings::GoldCost)
                        .Field("MoneyCost", &FundSettings::MoneyCost)
                        .Field("AddGold", &FundSettings::AddGold)
                        .Field("AddMoney", &FundSettings::AddMoney)
                        .Field("ConvertGold", &FundSettings::ConvertGold);

}  // namespace

}  // namespace game
