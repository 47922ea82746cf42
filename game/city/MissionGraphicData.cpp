/*
 * Chooses a level and a preview picture for a mission from the city's level table. A template
 * either names its levels, and then sinceStoryId is ignored, or leaves the list empty and takes
 * the records open at its story id. The availability test, the draw and LevelAllowed all follow
 * this rule and must change together. The two random sources are seeded together but advance
 * separately.
 */
#include "game/city/MissionGraphicData.h"

#include <algorithm>

#include "game/foundation/Log.h"

namespace game {
namespace {

using Info = MissionGraphicData::Info;

constexpr int64_t kTicksPerSecond = 10'000'000;  // 100-nanosecond ticks

const auto s_info = RecordType<Info>("MissionGraphicData.Info")
                        .Field("level", &Info::level)
                        .Field("sinceStoryId", &Info::sinceStoryId)
                        .Field("preview", &Info::preview);

const auto s_type = ComponentType<MissionGraphicData>("MissionGraphicData").Field("m_Data", &MissionGraphicData::m_Data);

void LogMissing(const std::string& level) {
    Log::Error(E_LogGroup::Quill, " MissionLevelData: Can't find info for graphics level:" + level);
}

std::string ListText(const std::vector<std::string>& levels) {
    std::string text = "[";
    for (size_t i = 0; i < levels.size(); ++i) text += (i == 0 ? "" : ", ") + levels[i];
    return text + "]";
}

}  // namespace

MissionGraphicData::MissionGraphicData() {
    Seed(ClockSeed());
}

uint32_t MissionGraphicData::ClockSeed() {
    // The product is formed in 64 bits and then cut to 32: 1000 seconds give 10,000,000,000 ticks
    // and the seed 1,410,065,408. The seconds are made whole first, so two calls within one second
    // return the same seed.
    const auto ticks = static_cast<uint64_t>(Time::WallClockSeconds()) * static_cast<uint64_t>(kTicksPerSecond);
    return static_cast<uint32_t>(ticks);
}

void MissionGraphicData::Seed(uint32_t seed) {
    m_Random.Seed(seed);
    // The seed read as a signed 32-bit number, halved toward zero.
    m_Random2.Seed(static_cast<uint32_t>(static_cast<int32_t>(seed) / 2));
}

const Info* MissionGraphicData::FindInfo(const std::string& level) const {
    for (const Info& info : m_Data)
        if (info.level == level) return &info;
    return nullptr;
}

bool MissionGraphicData::AnyMatchingLevelAvailable(const std::vector<std::string>& levels, int storyId) const {
    if (levels.empty())
        return std::any_of(m_Data.begin(), m_Data.end(), [storyId](const Info& info) { return info.sinceStoryId <= storyId; });
    for (const std::string& level : levels) {
        // The first known name settles the answer, so unknown names after it are neither looked up
        // nor logged.
        if (FindInfo(level) != nullptr) return true;
        LogMissing(level);
    }
    return false;
}

std::optional<MissionGraphicData::ShortInfo> MissionGraphicData::GetRandomMatchingLevel(
    const std::vector<std::string>& levels, int storyId) {
    // The pointers lead into m_Data and are meant for this draw only; the list is a member so that
    // its storage is reused.
    availableLevels.clear();
    if (levels.empty()) {
        for (const Info& info : m_Data)
            if (info.sinceStoryId <= storyId) availableLevels.push_back(&info);
    } else {
        for (const std::string& level : levels) {
            if (const Info* info = FindInfo(level)) {
                // A level named twice in the list is added twice and so has twice the chance.
                availableLevels.push_back(info);
            } else {
                LogMissing(level);
            }
        }
    }
    if (availableLevels.empty()) {
        Log::Error(E_LogGroup::Quill, " MissionLevelData: Can't find available level for " + ListText(levels) +
                                          " and story Id " + std::to_string(storyId));
        return std::nullopt;
    }
    // The size is passed as the upper bound, so the index relies on Range excluding it: three
    // levels give 0, 1 or 2. The list is known not to be empty here.
    const Info& info = *availableLevels[static_cast<size_t>(m_Random.Range(0, static_cast<int>(availableLevels.size())))];
    ShortInfo result{info.level, {}};
    // A level without previews takes no number from m_Random2, and no preview draw ever shifts the
    // sequence of levels.
    if (!info.preview.empty())
        result.preview = info.preview[static_cast<size_t>(m_Random2.Range(0, static_cast<int>(info.preview.size())))];
    return result;
}

bool MissionGraphicData::LevelAllowed(const std::string& level, const std::vector<std::string>& levels,
                                      int storyId) const {
    const Info* info = FindInfo(level);
    if (info == nullptr) return false;
    if (levels.empty()) return info->sinceStoryId <= storyId;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace game
