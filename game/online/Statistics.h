#pragma once
// The player's statistics as the rows of the account menu's statistics table: fourteen rows, each a
// name (a text id, or ready text for the arena rows, whose texts carry the arena's name) and the
// player's value (a count, or a play time already written as hours:minutes). Rebuilt from the
// player's record at every PrepareFor.

#include <memory>
#include <string>
#include <vector>

namespace game {

class PlayerPersistentInfoData;

class Statistics {
public:
    enum class E_Mode : int { None = 0, Player = 1, CompareWithFriend = 2, CompareWithBest = 3 };

    static constexpr int TEXT_ID_EXPERIENCE = 2040311;
    static constexpr int TEXT_ID_MONEY = 2040312;
    static constexpr int TEXT_ID_KILLS = 2040313;
    static constexpr int TEXT_ID_DEATHS = 2040314;
    static constexpr int TEXT_ID_MISSIONS_PLAYED = 2040315;
    static constexpr int TEXT_ID_SUCCESSED_MISSIONS = 2040316;
    static constexpr int TEXT_ID_CARNAGES = 2040317;
    static constexpr int TEXT_ID_GOLD = 2040318;
    static constexpr int TEXT_ID_HEADSHOTS = 2040319;
    static constexpr int TEXT_ID_LIMBS = 2040320;
    static constexpr int TEXT_ID_TOTAL_TIME = 2040321;
    static constexpr int TEXT_ID_ARENA_1_HIGH_SCORE = 2040322;
    static constexpr int TEXT_ID_ARENA_1_TOTAL_TIME = 2040323;
    static constexpr int TEXT_ID_ARENA_1_PLAYED = 2040324;
    static constexpr int TEXT_ID_ARENA_1 = 1010600;
    static constexpr const char* kArenaNameMark = "<ARENA_1_NAME>";
    static constexpr int kRowCount = 14;

    class Item {
    public:
        virtual ~Item() = default;
        int m_NameIndex = 0;       // text id of the name; 0: the name is m_NameText
        std::string m_NameText;    // the name as ready text
        // The player's value as it is shown.
        virtual std::string PlayerValueText() const = 0;
    };
    template <class T>
    class BaseItem : public Item {
    public:
        T m_PlayerValue{};
    };
    class IntItem : public BaseItem<int> {
    public:
        std::string PlayerValueText() const override { return std::to_string(m_PlayerValue); }
    };
    class StringItem : public BaseItem<std::string> {
    public:
        std::string PlayerValueText() const override { return m_PlayerValue; }
    };

    // Rebuilds every row for `mode` from the run's player record, or from the stored one when the
    // run has none. Only the player's own values exist: the comparison modes build the same rows.
    void PrepareFor(E_Mode mode, const std::string& friendName);
    // The rows of `record` (the first step of PrepareFor, apart for the tests).
    void PrepareFor(E_Mode mode, const PlayerPersistentInfoData& record);
    void Clear();
    int Count() const { return static_cast<int>(m_StatisticsItems.size()); }
    // 0 <= index < Count().
    const Item& GetItem(int index) const { return *m_StatisticsItems[static_cast<size_t>(index)]; }
    E_Mode Mode() const { return m_CurrentMode; }

    // Whole hours (at least two digits), a colon and the minutes within the hour: 3725 s -> "01:02".
    static std::string FormatTime(float seconds);

private:
    void AddInt(int nameId, int value);
    void AddTime(int nameId, float seconds);
    void AddArenaInt(int nameId, int value);
    void AddArenaTime(int nameId, float seconds);
    static std::string ArenaName(int nameId);

    E_Mode m_CurrentMode = E_Mode::None;
    std::vector<std::unique_ptr<Item>> m_StatisticsItems;
};

}  // namespace game
