#pragma once
// The kind of play. Its name ("ChapterOnly", "SinglePlayer", ...) is the first part of every
// checkpoint key of the preferences store, so the names are stored data: never rename a value.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_GameType : int32_t {
    SinglePlayer = 0,
    ChapterOnly = 1,  // the default of a run
    FirstTimeTutorial = 2,
    Tutorial = 3,
    SaleScreen = 4,
};

// "SinglePlayer", "ChapterOnly", ...; "" for a value outside the enum.
std::string_view NameOf(E_GameType type);

}  // namespace game
