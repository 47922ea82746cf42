/*
 * Generates mission offers that avoid repeating recent mission types, levels and texts. Init
 * supplies the tables and builds the text sets; Generate then filters the templates, picks one,
 * draws a level and a text, and records all three choices in capped histories ordered from oldest
 * to newest. The score methods turn those histories into numbers where 0 means unused and lower is
 * better. MissionRemovedFromActiveList lowers the weight of a type whose offer has gone. Save and
 * Load carry the histories and the templates' use counts, so Load needs the mission table from
 * Init first.
 */
#include "game/city/MissionManager.h"

#include <algorithm>
#include <utility>

#include "game/city/CityGameplayData.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/MissionGraphicData.h"
#include "game/core/Game.h"
#include "game/core/IDataFile.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

using Mission = MissionFlowData::Mission;

// The player's chapter and its progress; without a game (tools, tests) the asked chapter and none.
std::pair<int, int> PlayerChapter(int fallbackStoryId) {
    if (const Game* game = Game::Instance()) {
        const PlayerPersistantInfo& record = game->PlayerPersistentInfo();
        return {record.storyId(), record.chapterProgress()};
    }
    return {fallbackStoryId, 0};
}

// Adds the newest entry at the back and drops the oldest at the front. One entry comes in, so
// dropping one is enough: with cap 3, A B C plus D becomes B C D.
template <class T>
void Append(std::vector<T>& history, T entry, int cap) {
    history.push_back(std::move(entry));
    if (static_cast<int>(history.size()) > cap) history.erase(history.begin());
}

// Keeps the newest `cap` entries.
template <class T>
void KeepNewest(std::vector<T>& history, int cap) {
    if (static_cast<int>(history.size()) > cap) history.erase(history.begin(), history.end() - cap);
}

// Gives the position counted from 1, or 0 when the value is absent, so an older entry scores
// lower. A repeated value counts by its oldest entry: in A B A, A scores 1, B scores 2 and C
// scores 0.
template <class T>
int PositionScore(const std::vector<T>& history, const T& value) {
    const auto found = std::find(history.begin(), history.end(), value);
    return found == history.end() ? 0 : static_cast<int>(found - history.begin()) + 1;
}

// Collects text sets in steps of ten ids until a caption is missing. A caption at 1000 brings
// 1002, 1004, 1006 and 1008, and the next caption tried is 1010. Only the captions are looked up,
// so a gap between captions hides the sets after it. An empty callback gives no sets.
std::vector<MissionTexts> BuildTexts(int base, const MissionManager::TextExists& exists) {
    std::vector<MissionTexts> texts;
    if (!exists) return texts;
    for (int caption = base; exists(caption); caption += 10) {
        MissionTexts record;
        record.m_Caption = caption;
        record.m_Objective = caption + 2;
        record.m_Description = caption + 4;
        record.m_Success = caption + 6;
        record.m_Fail = caption + 8;
        texts.push_back(record);
    }
    return texts;
}

const std::vector<MissionTexts>& TextsOf(const std::array<std::vector<MissionTexts>, 4>& sets, E_MissionType type) {
    // A static empty list, because the function returns a reference that must outlive the call;
    // None, with value 4, ends here.
    static const std::vector<MissionTexts> kNone;
    const auto index = static_cast<int>(type);
    return index >= 0 && index < 4 ? sets[static_cast<size_t>(index)] : kNone;
}

}  // namespace

MissionManager::MissionManager() : m_RandomText(MissionGraphicData::ClockSeed()) {}

void MissionManager::Init() {
    CityGameplayData& tables = CityGameplayData::Instance();
    // The callback fetches the database at each call; while there is none, every id counts as
    // missing and the generated sets stay empty.
    Init(tables.missionFlowData(), tables.missionGraphicData(), tables.storyFlowData(), [](int id) {
        const TextDatabase* texts = TextDatabase::GetInstance();
        return texts != nullptr && texts->Exists(id);
    });
}

// Tables may be null; Generate then returns null. The text callback is used only during this call.
// The histories are left as they are, so a repeated Init does not forget recent offers.
void MissionManager::Init(MissionFlowData* missions, MissionGraphicData* levels, StoryFlowData* stories,
                          TextExists textExists) {
    m_MissionData = missions;
    m_LevelData = levels;
    m_StoryData = stories;
    // The old entries point into the previous mission table.
    availableMissions.clear();
    if (missions != nullptr) availableMissions.reserve(missions->data().size());
    for (int type = 0; type < 4; ++type) {
        // Each type has its own block of 1000 ids, room for 100 sets of ten: type 2 starts at the
        // base plus 2000.
        m_GeneratedTexts[static_cast<size_t>(type)] = BuildTexts(kGeneratedTextBase + 1000 * type, textExists);
        m_GeneratedChopperTexts[static_cast<size_t>(type)] =
            BuildTexts(kGeneratedChopperTextBase + 1000 * type, textExists);
    }
}

const std::vector<MissionTexts>& MissionManager::generatedTexts(E_MissionType type) const {
    return TextsOf(m_GeneratedTexts, type);
}

const std::vector<MissionTexts>& MissionManager::generatedChopperTexts(E_MissionType type) const {
    return TextsOf(m_GeneratedChopperTexts, type);
}

std::unique_ptr<MissionManager::MissionData> MissionManager::GenerateMission(int storyId, bool story,
                                                                             Difficulty nonstoryDifficulty) {
    // None as the kind covers both story and ordinary offers; the story flag tells them apart in
    // Qualifies.
    return Generate(StoryBound::None, storyId, story, nonstoryDifficulty);
}

std::unique_ptr<MissionManager::MissionData> MissionManager::GenerateDailyRewardMission(int storyId, bool story,
                                                                                        Difficulty nonstoryDifficulty) {
    // For this kind storyId does not filter templates, and story only decides whose difficulty the
    // offer takes.
    return Generate(StoryBound::DailyReward, storyId, story, nonstoryDifficulty);
}

std::unique_ptr<MissionManager::MissionData> MissionManager::GenerateChopperMission(int storyId, bool story,
                                                                                    Difficulty nonstoryDifficulty) {
    return Generate(StoryBound::ChopperMission, storyId, story, nonstoryDifficulty);
}

// Decides whether one template may be offered. The chapter and its progress are the player's,
// while storyId is the chapter asked for; the two can differ.
bool MissionManager::Qualifies(const Mission& mission, StoryBound kind, int storyId, bool story, int chapterProgress,
                               const StoryFlowData::Story* chapter) const {
    if (kind == StoryBound::None) {
        if (mission.storyId != storyId) return false;
        if (mission.storyBound == StoryBound::ChopperMission || mission.storyBound == StoryBound::DailyReward)
            return false;
        if (story) {
            if (mission.storyBound != StoryBound::Story) return false;
            // A unique story template is closed once its use count is no longer 0; one that is not
            // unique can come again.
            if (mission.unique && mission.m_Used != 0) return false;
        } else if (mission.storyBound != StoryBound::None) {
            // A Dependent template needs the player's chapter record: its missions done, a rank asked.
            const bool dependentOpen = mission.storyBound == StoryBound::Dependent && chapter != nullptr &&
                                       chapterProgress >= chapter->missionsRequired && chapter->rankToProgress != 0;
            // With 5 missions required and a rank asked for, progress 4 keeps a Dependent template
            // closed and progress 5 opens it.
            if (!dependentOpen) return false;
        }
    } else if (mission.storyBound != kind) {
        // Templates of the asked kind pass whatever their chapter and use count, since neither is
        // tested on this path.
        return false;
    }
    const MissionGraphicData* levels = m_LevelData.Get();
    // Uses the template's own story id, as the level draw in Generate does; with a different id, a
    // template could pass here and then find no level.
    return levels != nullptr && levels->AnyMatchingLevelAvailable(mission.levels, mission.storyId);
}

// Returns null when no template, level or text fits. The histories are written only after all
// three are found, so a failed attempt does not count as a recent offer, though it may have
// advanced the random sources.
std::unique_ptr<MissionManager::MissionData> MissionManager::Generate(StoryBound kind, int storyId, bool story,
                                                                      Difficulty nonstoryDifficulty) {
    availableMissions.clear();
    MissionFlowData* missions = m_MissionData.Get();
    MissionGraphicData* levels = m_LevelData.Get();
    if (missions == nullptr || levels == nullptr) return nullptr;
    const auto [playerStoryId, chapterProgress] = PlayerChapter(storyId);
    const StoryFlowData::Story* chapter = GetStoryChapterInfo(playerStoryId);

    for (Mission& mission : missions->data())
        if (Qualifies(mission, kind, storyId, story, chapterProgress, chapter)) availableMissions.push_back(&mission);
    if (availableMissions.empty()) return nullptr;

    // The template: the first with the lowest type score; a type not in the history wins at once.
    Mission* chosen = nullptr;
    int best = 0;
    for (Mission* candidate : availableMissions) {
        const int score = MissionTypeScore(candidate->missionType);
        // The strict comparison keeps the earlier template on a tie: scores 3, 1, 1 choose the
        // second.
        if (chosen == nullptr || score < best) {
            chosen = candidate;
            best = score;
        }
        if (score == 0) break;
    }

    // The level: a draw not in the level history, else the oldest one seen among the draws.
    std::optional<MissionGraphicData::ShortInfo> level;
    int levelScore = 0;
    // The number of draws is bounded because every fitting level may already be in the history.
    // With history A B C, drawing C (3) and then A (1) keeps A.
    for (int i = 0; i < RandomIterations; ++i) {
        std::optional<MissionGraphicData::ShortInfo> draw = levels->GetRandomMatchingLevel(chosen->levels, chosen->storyId);
        // Each draw works from the same list and story id, so trying again after an empty result
        // would not help.
        if (!draw) break;
        // The score is taken before the draw is moved from below.
        const int score = LevelScore(draw->level);
        if (!level || score < levelScore) {
            level = std::move(draw);
            levelScore = score;
        }
        if (levelScore == 0) break;
    }
    if (!level) return nullptr;

    // The texts: the template's own, else the generated sets of its type.
    const std::vector<MissionTexts>& texts =
        !chosen->texts.empty() ? chosen->texts
        : kind == StoryBound::ChopperMission ? generatedChopperTexts(chosen->missionType)
                                             : generatedTexts(chosen->missionType);
    if (texts.empty()) {
        Log::Error(E_LogGroup::Quill, "CityMissionManager.FindNewMission: No text found for missionType : " +
                                          std::string(MissionTypeNames::Of(chosen->missionType)));
        return nullptr;
    }
    const MissionTexts* text = nullptr;
    int textScore = 0;
    for (int i = 0; i < RandomIterations; ++i) {
        // The reference leads into a list that stays unchanged during this call, so its address
        // can be kept in text.
        const MissionTexts& draw = texts[static_cast<size_t>(m_RandomText.Range(0, static_cast<int>(texts.size())))];
        // A text set is remembered by its caption id alone.
        const int score = TextScore(draw.caption());
        if (text == nullptr || score < textScore) {
            text = &draw;
            textScore = score;
        }
        if (textScore == 0) break;
    }

    auto offer = std::make_unique<MissionData>();
    // The offer points into the mission table, so the table must not grow or be sorted while the
    // offer is in use. The use count is not raised here; until it is, a unique template can be
    // chosen again.
    offer->mission = chosen;
    offer->level = level->level;
    offer->levelPreview = level->preview;
    offer->texts = *text;
    // Story offers take the template's difficulty and others the caller's, even when the template
    // has one of its own.
    offer->difficulty = story ? chosen->difficulty : nonstoryDifficulty;

    // The type counts as on the map from generation onward, which gives it the higher weight in
    // MissionTypeScore.
    Append(m_MissionTypeHistory, MissionTypeHistory{chosen->missionType, 1}, MaxMissionTypeHistorySize);
    Append(m_TextHistory, text->caption(), MaxTextHistorySize);
    Append(m_LevelHistory, level->level, MaxLevelHistorySize);
    return offer;
}

const StoryFlowData::Story* MissionManager::GetStoryChapterInfo(int storyId) const {
    const StoryFlowData* stories = m_StoryData.Get();
    return stories != nullptr ? stories->GetStory(storyId) : nullptr;
}

int MissionManager::GetNumOfRequiredMissions(int storyId) const {
    const StoryFlowData::Story* chapter = GetStoryChapterInfo(storyId);
    return chapter != nullptr ? chapter->missionsRequired : 0;
}

// An offer without a template is ignored, so it cannot release a type entry that belongs to
// another offer.
void MissionManager::MissionRemovedFromActiveList(const CityMissionInfo* offer) {
    if (offer != nullptr && offer->missionData() != nullptr && offer->missionData()->mission != nullptr)
        MissionRemovedFromActiveList(offer->missionType());
}

// Releases the oldest entry of the type still on the map and moves it to the front. From Kill 1,
// Time 1, Carry 1, removing Time gives Time 0, Kill 1, Carry 1: its score falls from 3 to 1 and it
// is the next to be dropped. Without such an entry nothing changes.
void MissionManager::MissionRemovedFromActiveList(E_MissionType type) {
    const auto found = std::find_if(m_MissionTypeHistory.begin(), m_MissionTypeHistory.end(),
                                    [type](const MissionTypeHistory& entry) {
                                        return entry.m_MissionType == type && entry.m_ActuallyOnMap > 0;
                                    });
    if (found == m_MissionTypeHistory.end()) return;
    // Copied first, because the erase makes the iterator invalid.
    MissionTypeHistory entry = *found;
    entry.m_ActuallyOnMap = 0;
    m_MissionTypeHistory.erase(found);
    m_MissionTypeHistory.insert(m_MissionTypeHistory.begin(), entry);
}

// Sums over all entries of the type, 3 for one on the map and 1 for one that has gone: one of each
// gives 4. Repeated types therefore lose to types seen once.
int MissionManager::MissionTypeScore(E_MissionType type) const {
    int score = 0;
    for (const MissionTypeHistory& entry : m_MissionTypeHistory)
        if (entry.m_MissionType == type) score += entry.m_ActuallyOnMap >= 1 ? 3 : 1;
    return score;
}

int MissionManager::LevelScore(const std::string& level) const {
    return PositionScore(m_LevelHistory, level);
}

int MissionManager::TextScore(int caption) const {
    return PositionScore(m_TextHistory, caption);
}

// Writes each history from oldest to newest, numbered from 1, so Load restores the same order and
// with it the same scores.
void MissionManager::Save(IDataFile& file) const {
    for (size_t i = 0; i < m_MissionTypeHistory.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        file.SetInt("MissionTypeHistory_Type" + n, static_cast<int>(m_MissionTypeHistory[i].m_MissionType));
        file.SetInt("MissionTypeHistory_OnMap" + n, m_MissionTypeHistory[i].m_ActuallyOnMap);
    }
    for (size_t i = 0; i < m_TextHistory.size(); ++i)
        file.SetInt("MissionTextHistory" + std::to_string(i + 1), m_TextHistory[i]);
    for (size_t i = 0; i < m_LevelHistory.size(); ++i)
        file.SetString("MissionLevelHistory" + std::to_string(i + 1), m_LevelHistory[i]);
    // Only the player's present chapter has its use counts saved; without a game the chapter is 0.
    if (const MissionFlowData* missions = m_MissionData.Get()) missions->Save(file, PlayerChapter(0).first);
}

// Replaces the histories entirely; a document without the keys leaves them empty, and every choice
// then counts as unused.
void MissionManager::Load(const IDataFile& file) {
    m_MissionTypeHistory.clear();
    m_TextHistory.clear();
    m_LevelHistory.clear();
    for (int n = 1; file.KeyExists("MissionTypeHistory_Type" + std::to_string(n)); ++n) {
        const std::string key = std::to_string(n);
        m_MissionTypeHistory.push_back({static_cast<E_MissionType>(file.GetInt("MissionTypeHistory_Type" + key, 0)),
                                        file.GetInt("MissionTypeHistory_OnMap" + key, 0)});
    }
    for (int n = 1; file.KeyExists("MissionTextHistory" + std::to_string(n)); ++n)
        m_TextHistory.push_back(file.GetInt("MissionTextHistory" + std::to_string(n), 0));
    for (int n = 1; file.KeyExists("MissionLevelHistory" + std::to_string(n)); ++n)
        m_LevelHistory.push_back(file.GetString("MissionLevelHistory" + std::to_string(n), ""));
    // Trimming follows the reading so that a longer saved list loses its oldest entries, not its
    // newest.
    KeepNewest(m_MissionTypeHistory, MaxMissionTypeHistorySize);
    KeepNewest(m_TextHistory, MaxTextHistorySize);
    KeepNewest(m_LevelHistory, MaxLevelHistorySize);
    if (MissionFlowData* missions = m_MissionData.Get()) missions->Load(file);
}

void MissionManager::SaveMissionData(const MissionData& data, IDataFile& file, const std::string& keyPrefix) const {
    // The template is stored by uid, since its address means nothing in another run;
    // LoadMissionData turns the uid back into a pointer.
    file.SetInt(keyPrefix + "MissionUID", data.mission != nullptr ? data.mission->m_UID : 0);
    file.SetString(keyPrefix + "Level", data.level);
    file.SetString(keyPrefix + "LevelPreview", data.levelPreview);
    file.SetInt(keyPrefix + "Difficulty", static_cast<int>(data.difficulty));
    data.texts.Save(file, keyPrefix);
}

void MissionManager::LoadMissionData(MissionData& data, const IDataFile& file, const std::string& keyPrefix) const {
    MissionFlowData* missions = m_MissionData.Get();
    // The template is null when the table is missing or no longer holds the uid, while the other
    // fields are still read, so callers must test it.
    data.mission = missions != nullptr ? missions->GetMission(file.GetInt(keyPrefix + "MissionUID", 0)) : nullptr;
    data.level = file.GetString(keyPrefix + "Level", "");
    data.levelPreview = file.GetString(keyPrefix + "LevelPreview", "");
    data.difficulty = static_cast<Difficulty>(file.GetInt(keyPrefix + "Difficulty", static_cast<int>(Difficulty::Normal)));
    // The texts are replaced as a whole before loading, so none of the record's earlier ids
    // remain.
    data.texts = MissionTexts::CreateNew();
    data.texts.Load(file, keyPrefix);
}

}  // namespace game
