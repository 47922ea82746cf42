#pragma once
// The checkpoint of the mission being played, as plain preferences entries whose keys begin with
// the name of the game type at the moment of the operation (T, as "ChapterOnly" or
// "SinglePlayer"), so the checkpoints of the game types are separate:
//   T + "SaveExist"   int 1 while a checkpoint exists
//   T + "Level"       the name of the scene loaded when it was saved
//   T + "GameZone"    the index of the mission's current zone in its zone list (0 without one)
//   T + "GB" + i      the state of level flag i (0 false, 1 true), i in decimal from 0
// `Game` (level and zone) and the level flags (`GameEvents`) call these. Entries are written
// without a flush of their own; the next flush of the store makes them persistent.

#include <string>
#include <string_view>

namespace game {

class Checkpoint {
public:
    static constexpr std::string_view SAVE_EXIST = "SaveExist";
    static constexpr std::string_view LEVEL = "Level";
    static constexpr std::string_view GAME_ZONE = "GameZone";
    static constexpr std::string_view FLAG = "GB";
    static constexpr std::string_view DEFAULT_LEVEL = "level_01";
    // Clear deletes the flag keys of indices 0 .. CLEARED_FLAGS - 1 only.
    static constexpr int CLEARED_FLAGS = 100;

    struct Position {
        std::string level;  // "level_01" when none was saved
        int zone = 0;
    };

    static std::string Key(std::string_view gameType, std::string_view suffix);
    static std::string FlagKey(std::string_view gameType, int index);

    // Writes T+"SaveExist" = 1, T+"Level" = `level`, T+"GameZone" = `zone`.
    static void Save(std::string_view gameType, std::string_view level, int zone);
    // The saved level and zone, their defaults where missing.
    static Position Load(std::string_view gameType);
    // Deletes T+"SaveExist", T+"Level", T+"GameZone" and T+"GB"+i for i = 0..99 where present.
    static void Clear(std::string_view gameType);
    // T+"SaveExist" holds 1.
    static bool IsResumePossible(std::string_view gameType);

    static void SaveFlag(std::string_view gameType, int index, bool state);
    // True only when the entry holds 1; missing or any other value reads as false.
    static bool LoadFlag(std::string_view gameType, int index);
};

}  // namespace game
