/*
 * Keeps one checkpoint per game type as separate preferences entries, with every key built by the
 * same two helpers so that saving, loading and clearing meet at the same entry. Nothing is cached
 * here; each call goes to the store. Load does not test the exist mark, so a caller that must tell
 * a saved zone 0 from a missing checkpoint has to ask IsResumePossible.
 */
#include "game/core/Checkpoint.h"

#include "game/foundation/Engine.h"

namespace game {

std::string Checkpoint::Key(std::string_view gameType, std::string_view suffix) {
    std::string key(gameType);
    key += suffix;
    return key;
}

// The index follows the suffix without padding: game type "ChapterOnly" and index 7 give
// "ChapterOnlyGB7".
std::string Checkpoint::FlagKey(std::string_view gameType, int index) {
    return Key(gameType, FLAG) + std::to_string(index);
}

void Checkpoint::Save(std::string_view gameType, std::string_view level, int zone) {
    Preferences::SetInt(Key(gameType, SAVE_EXIST), 1);
    Preferences::SetString(Key(gameType, LEVEL), std::string(level));
    Preferences::SetInt(Key(gameType, GAME_ZONE), zone);
}

Checkpoint::Position Checkpoint::Load(std::string_view gameType) {
    Position position;
    position.level = Preferences::GetString(Key(gameType, LEVEL), std::string(DEFAULT_LEVEL));
    position.zone = Preferences::GetInt(Key(gameType, GAME_ZONE), 0);
    return position;
}

void Checkpoint::Clear(std::string_view gameType) {
    Preferences::DeleteKey(Key(gameType, SAVE_EXIST));
    Preferences::DeleteKey(Key(gameType, LEVEL));
    Preferences::DeleteKey(Key(gameType, GAME_ZONE));
    for (int i = 0; i < CLEARED_FLAGS; ++i) {
        const std::string key = FlagKey(gameType, i);
        if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
    }
}

bool Checkpoint::IsResumePossible(std::string_view gameType) {
    return Preferences::GetInt(Key(gameType, SAVE_EXIST), 0) == 1;
}

void Checkpoint::SaveFlag(std::string_view gameType, int index, bool state) {
    Preferences::SetInt(FlagKey(gameType, index), state ? 1 : 0);
}

bool Checkpoint::LoadFlag(std::string_view gameType, int index) {
    return Preferences::GetInt(FlagKey(gameType, index), 0) == 1;
}

}  // namespace game
