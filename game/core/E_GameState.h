#pragma once
// What the game is doing now. Only Game and IngameMenu are ever entered: a mission sets Game when it
// starts; the in-mission menu, the first help and the revive offer set IngameMenu while they are open
// and Game again when they close. Player controls act only in Game, and pausing by key, pad button or
// loss of focus is refused in IngameMenu.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_GameState : int32_t {
    MainMenu = 0,
    IngameMenu = 1,
    Game = 2,
    SaleScreen = 3,
    Tutorial = 4,
    Shop = 5,
};

// "MainMenu", "IngameMenu", ...; "" for a value outside the enum.
std::string_view NameOf(E_GameState state);

}  // namespace game
