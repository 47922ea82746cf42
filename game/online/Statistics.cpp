/*
 * Turns one player record into an ordered list of name and value rows. The public PrepareFor with
 * a friend name only chooses the record, live or stored; the other overload empties the list and
 * appends the rows. Values are copied or formatted as they are added, so a row does not follow
 * later changes to the record until the next PrepareFor.
 */
#include "game/online/Statistics.h"

#include <cmath>
#include <cstdio>

#include "game/core/Game.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/IDataFile.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerMinute = 60.0;

// Without a text database the unknown-text marker stands in, so callers always get a string to
// show.
std::string DatabaseText(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string(TextDatabase::UnknownText);
}

}  // namespace

std::string Statistics::FormatTime(float seconds) {
    // NaN, infinities and negative times count as zero and give "00:00".
    const double s = std::isfinite(seconds) && seconds > 0.f ? static_cast<double>(seconds) : 0.0;
    const long long hours = static_cast<long long>(s / kSecondsPerHour);
    // Both divisions cut off, so minutes stay below 60: 3599 s gives "00:59", and 360000 s gives
    // "100:00", as the hours may grow past two digits.
    const int minutes = static_cast<int>((s - static_cast<double>(hours) * kSecondsPerHour) / kSecondsPerMinute);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02d", hours, minutes);
    return buf;
}

void Statistics::Clear() {
    m_CurrentMode = E_Mode::None;
    m_StatisticsItems.clear();
}

void Statistics::PrepareFor(E_Mode mode, const std::string& /*friendName*/) {
    if (Game* game = Game::Instance()) {
        PrepareFor(mode, game->PlayerPersistentInfo().GetPlayerData_ForStatistics());
        return;
    }
    // No running game: the record is read into a temporary. If the file can't be opened, `stored`
    // stays as constructed and the table still gets all its rows. The temporary may go afterwards,
    // since the rows hold their own values.
    PlayerPersistantInfo stored;
    if (std::unique_ptr<IDataFile> file = GameSaveLoadUtl::OpenReadPlayerData())
        stored.InitPlayerDataFromStr(file->GetString(std::string(PlayerPersistantInfo::PPI_KEY), ""));
    PrepareFor(mode, stored.GetPlayerData_ForStatistics());
}

void Statistics::PrepareFor(E_Mode mode, const PlayerPersistentInfoData& record) {
    m_CurrentMode = mode;
    m_StatisticsItems.clear();
    const auto& p = record.Params;
    // The order of these calls is the order of the rows, not that of the text ids: gold (2040318)
    // comes before kills (2040313). Their number has to match kRowCount.
    AddInt(TEXT_ID_EXPERIENCE, p.Experience);
    AddInt(TEXT_ID_MONEY, p.TotalMoney);
    AddInt(TEXT_ID_GOLD, p.TotalGold);
    AddInt(TEXT_ID_KILLS, p.Kills);
    AddInt(TEXT_ID_DEATHS, p.Deaths);
    AddInt(TEXT_ID_HEADSHOTS, p.HeadShots);
    AddInt(TEXT_ID_CARNAGES, p.Carnage);
    AddInt(TEXT_ID_LIMBS, p.Limbs);
    AddInt(TEXT_ID_MISSIONS_PLAYED, p.MissionCount);
    AddInt(TEXT_ID_SUCCESSED_MISSIONS, p.MissionSuccess);
    AddTime(TEXT_ID_TOTAL_TIME, p.GameTime);
    AddArenaInt(TEXT_ID_ARENA_1_HIGH_SCORE, p.Arena1HiScore);
    AddArenaTime(TEXT_ID_ARENA_1_TOTAL_TIME, p.Arena1Time);
    AddArenaInt(TEXT_ID_ARENA_1_PLAYED, p.Arena1Played);
}

void Statistics::AddInt(int nameId, int value) {
    auto item = std::make_unique<IntItem>();
    item->m_NameIndex = nameId;
    item->m_PlayerValue = value;
    m_StatisticsItems.push_back(std::move(item));
}

void Statistics::AddTime(int nameId, float seconds) {
    auto item = std::make_unique<StringItem>();
    item->m_NameIndex = nameId;
    item->m_PlayerValue = FormatTime(seconds);
    m_StatisticsItems.push_back(std::move(item));
}

void Statistics::AddArenaInt(int nameId, int value) {
    auto item = std::make_unique<IntItem>();
    // m_NameIndex stays 0, which tells the reader of the row to use m_NameText.
    item->m_NameText = ArenaName(nameId);
    item->m_PlayerValue = value;
    m_StatisticsItems.push_back(std::move(item));
}

void Statistics::AddArenaTime(int nameId, float seconds) {
    auto item = std::make_unique<StringItem>();
    item->m_NameText = ArenaName(nameId);
    item->m_PlayerValue = FormatTime(seconds);
    m_StatisticsItems.push_back(std::move(item));
}

std::string Statistics::ArenaName(int nameId) {
    std::string text = DatabaseText(nameId);
    const std::string arena = DatabaseText(TEXT_ID_ARENA_1);
    const std::string mark = kArenaNameMark;
    // The search resumes behind the inserted name, so a name that itself held the mark could not
    // loop forever. With the name "Pit", "<ARENA_1_NAME> score" becomes "Pit score" and the search
    // goes on at index 3.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arena.size()))
        text.replace(at, mark.size(), arena);
    return text;
}

}  // namespace game
