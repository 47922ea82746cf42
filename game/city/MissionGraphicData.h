#pragma once
// The city's table of levels with their preview pictures, a component of the template
// "City/CityGameplayData" (CityGameplayData). The generator draws an offer's level and preview
// from it; templates name levels by scene name, or take any level open at their story id.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class MissionGraphicData : public Component {
public:
    // One level.
    struct Info {
        std::string level;                // the level's scene name
        int sinceStoryId = 0;             // first story id for templates without a level list
        std::vector<std::string> preview;  // names of preview pictures; may be empty
    };

    // A drawn level; `preview` is empty when the level has no previews.
    struct ShortInfo {
        std::string level;
        std::string preview;
    };

    // Seeds both random sources from the wall clock (ClockSeed), the second with half the seed, so
    // the level draw and the preview draw are independent.
    MissionGraphicData();

    // The low 32 bits of the wall clock (Time::WallClockSeconds) counted in 100-nanosecond ticks:
    // the seed of the city's own random sources. A fixed wall clock fixes every draw of the city.
    static uint32_t ClockSeed();

    // The first record whose level is exactly `level`; null when none.
    const Info* FindInfo(const std::string& level) const;
    // Whether a template with this level list can get a level: a named level the table holds (the
    // missing names before it are logged), or, with an empty list, a record open at `storyId`.
    bool AnyMatchingLevelAvailable(const std::vector<std::string>& levels, int storyId) const;
    // A random level (m_Random) and preview (m_Random2) for such a template; nothing, logged, when
    // no level fits.
    std::optional<ShortInfo> GetRandomMatchingLevel(const std::vector<std::string>& levels, int storyId);
    // Whether `level` may be offered for a template with this level list at `storyId` (no log):
    // named in a non-empty list and held by the table, or open at `storyId` for an empty list.
    bool LevelAllowed(const std::string& level, const std::vector<std::string>& levels, int storyId) const;

    const std::vector<Info>& data() const { return m_Data; }
    // Restarts both random sources from a seed (the constructor uses ClockSeed()).
    void Seed(uint32_t seed);

    std::vector<Info> m_Data;

private:
    std::vector<const Info*> availableLevels;  // working list of one draw
    RandomGenerator m_Random;
    RandomGenerator m_Random2;
};

}  // namespace game
