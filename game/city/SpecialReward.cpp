/*
 * Turns a reward kind into something paid to the player's record, plus a description for the
 * notice. GoldOf is asked first, and a positive amount is paid as gold and ends the call.
 * Otherwise Candidates lists the items, one is drawn at random and Quantity sets the number of
 * pieces. On both paths the record is changed and saved before the description is returned, so
 * each successful call pays again.
 */
#include "game/city/SpecialReward.h"

#include <string>

#include "game/core/Game.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

using Type = SpecialReward::Type;

const EnumType<Type> s_type("SpecialReward.Type", {{"None", Type::None},
                                                   {"Auto", Type::Auto},
                                                   {"RockStock", Type::RockStock},
                                                   {"Chopper_Mission", Type::Chopper_Mission},
                                                   {"Scientist", Type::Scientist},
                                                   {"Bunker", Type::Bunker},
                                                   {"Bunker2", Type::Bunker2},
                                                   {"DailyRewardMission", Type::DailyRewardMission},
                                                   {"SecondMission", Type::SecondMission}});

// Never drawn for the rank: the boosters, big heads and the two heavy gadgets.
bool NeverDrawn(E_ItemID id) {
    switch (id) {
        case E_ItemID::BoosterXP:
        case E_ItemID::BoosterMoney:
        case E_ItemID::BoosterSpeed:
        case E_ItemID::BoosterDamage:
        case E_ItemID::BigHeads:
        case E_ItemID::MiniMortar:
        case E_ItemID::LaserTurret:
            return true;
        default:
            return false;
    }
}

// Returns a reference, so the fallback is a static local that outlives the call. It is used only
// when there is no text database.
const std::string& TextOf(int id) {
    static const std::string unknown(TextDatabase::UnknownText);
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : unknown;
}

// A template because item and fund settings are both read through ShopWidget() and ImageName. The
// widget's picture name wins; a missing widget or an empty name there falls back to the name in
// the settings.
template <class Settings>
std::string PictureName(const Settings& settings) {
    const GUIBase_Widget* widget = settings.ShopWidget();
    return widget != nullptr && !widget->ImageName.empty() ? widget->ImageName : settings.ImageName;
}

}  // namespace

// The 0 for all other kinds is what sends GenerateSpecialReward on to the item draw, so a new gold
// kind needs a case here.
int SpecialReward::GoldOf(Type type, const PlayerPersistantInfo& record) {
    switch (type) {
        case Type::Bunker:
            return kBunkerGold;
        case Type::Bunker2:
            return kBunker2Gold;
        case Type::DailyRewardMission:
            return record.numGoldForGoldMission();
        default:
            return 0;
    }
}

std::vector<E_ItemID> SpecialReward::Candidates(Type type, const PlayerPersistantInfo& record) {
    // The fixed sets are returned without reading the item settings, so neither DISABLED nor the
    // rank limit filters them. Each entry stands once, which gives each of three items a chance of
    // one in three.
    switch (type) {
        case Type::RockStock:
            return {E_ItemID::LaserTurret, E_ItemID::MiniMortar, E_ItemID::CutterLaser};
        case Type::Scientist:
            return {E_ItemID::ReviveKit, E_ItemID::SloMotion, E_ItemID::GrenadeBait};
        case Type::SecondMission:
            return {E_ItemID::Turret};
        default:
            break;
    }
    std::vector<E_ItemID> items;
    const int rank = record.rank();
    const bool autoheal = record.Upgrades.ContainsUpgrade(E_UpgradeID::AutohealKit);
    for (const ItemSettings* item : ItemSettingsManager::Instance().GetAll()) {
        // The limit is inclusive: at rank 4 with a reach of 5, an item of rank 9 can be drawn and
        // one of rank 10 cannot.
        if (item->DISABLED || item->Rank > rank + kRankReach || NeverDrawn(item->ID)) continue;
        // Bandages drop out of the draw once the record holds the AutohealKit upgrade.
        if (item->ID == E_ItemID::Bandage && autoheal) continue;
        // The weight comes from repeating the id. With one item owned 0 times and another owned 5
        // times the list holds three entries, so the first is drawn two times in three.
        items.push_back(item->ID);
        // What the player lacks is drawn twice as often.
        if (record.InventoryList.ContainsItem(item->ID) <= 1) items.push_back(item->ID);
    }
    return items;
}

int SpecialReward::Quantity(Type type, E_ItemID item) {
    // These two kinds give one piece whatever the item. SecondMission is not listed, but its
    // Turret reaches the default below and also gives 1.
    if (type == Type::RockStock || type == Type::Scientist) return 1;
    switch (item) {
        case E_ItemID::Bandage:
            return 3;
        case E_ItemID::GrenadeFrag:
        case E_ItemID::GrenadeSticky:
        case E_ItemID::Mine:
            return 2;
        default:
            return 1;
    }
}

std::optional<CityGUIDialogs::SpecialRewardInfo> SpecialReward::GenerateSpecialReward(Type type,
                                                                                     PlayerPersistantInfo* record) {
    if (record == nullptr)
        if (Game* game = Game::Instance()) record = &game->PlayerPersistentInfo();
    if (type == Type::None || record == nullptr) return std::nullopt;
    CityGUIDialogs::SpecialRewardInfo info;
    // Only a positive amount takes the gold path. Bunker, for example, gives 10 and the text "+
    // 10".
    if (const int gold = GoldOf(type, *record); gold > 0) {
        info.amount = "+ " + std::to_string(gold);
        info.name = TextOf(kGoldNameText);
        // The Gold099 fund only lends its picture. Without its settings the notice has no picture,
        // but the gold is still paid.
        if (const FundSettings* pack = FundSettingsManager::Instance().Get(E_FundID::Gold099)) {
            info.picture = pack->ShopWidget();
            info.imageName = PictureName(*pack);
        }
        record->AddGold(gold);
        record->Save();
        return info;
    }
    const std::vector<E_ItemID> candidates = Candidates(type, *record);
    if (candidates.empty()) {
        Log::Warning(E_LogGroup::Quill, "Can't find any item for special reward!");
        return std::nullopt;
    }
    // The index relies on Range leaving out its upper bound: 3 candidates must give 0, 1 or 2. The
    // check above rules out an empty list.
    const E_ItemID item = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    const int quantity = Quantity(type, item);
    info.amount = std::to_string(quantity) + " x";
    // The settings supply only the name and picture. If none are found, both stay unset while the
    // item is still granted.
    if (const ItemSettings* settings = ItemSettingsManager::Instance().Get(item)) {
        info.name = TextOf(settings->Name);
        info.picture = settings->ShopWidget();
        info.imageName = PictureName(*settings);
    }
    record->InventoryAddItem(item, quantity);
    record->Save();
    return info;
}

}  // namespace game
