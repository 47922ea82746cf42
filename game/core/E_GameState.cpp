/*
 * Pairs the game states with their names twice: in a table built at start-up and in a switch that
 * turns a value back into its name.
 */
#include "game/core/E_GameState.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// A new state needs an entry here as well as a case in NameOf(), since neither list is built from
// the other.
const EnumType<E_GameState> s_type("E_GameState", {{"MainMenu", E_GameState::MainMenu},
                                                   {"IngameMenu", E_GameState::IngameMenu},
                                                   {"Game", E_GameState::Game},
                                                   {"SaleScreen", E_GameState::SaleScreen},
                                                   {"Tutorial", E_GameState::Tutorial},
                                                   {"Shop", E_GameState::Shop}});

}  // namespace

std::string_view NameOf(E_GameState state) {
    switch (state) {
        case E_GameState::MainMenu:
            return "MainMenu";
        case E_GameState::IngameMenu:
            return "IngameMenu";
        case E_GameState::Game:
            return "Game";
        case E_GameState::SaleScreen:
            return "SaleScreen";
        case E_GameState::Tutorial:
            return "Tutorial";
        case E_GameState::Shop:
            return "Shop";
    }
    // The switch has no default case, so a compiler can still warn when a state is left out above.
    return {};
}

}  // namespace game
