/*
 * Pairs the kinds of play with their names, in a table built at start-up and in a switch whose
 * result Game hands to Checkpoint when it saves, loads, clears or tests a position.
 */
#include "game/core/E_GameType.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// These spellings and those in NameOf() are separate literals, so a change to one list has to be
// made in both.
const EnumType<E_GameType> s_type("E_GameType", {{"SinglePlayer", E_GameType::SinglePlayer},
                                                 {"ChapterOnly", E_GameType::ChapterOnly},
                                                 {"FirstTimeTutorial", E_GameType::FirstTimeTutorial},
                                                 {"Tutorial", E_GameType::Tutorial},
                                                 {"SaleScreen", E_GameType::SaleScreen}});

}  // namespace

std::string_view NameOf(E_GameType type) {
    switch (type) {
        case E_GameType::SinglePlayer:
            return "SinglePlayer";
        case E_GameType::ChapterOnly:
            return "ChapterOnly";
        case E_GameType::FirstTimeTutorial:
            return "FirstTimeTutorial";
        case E_GameType::Tutorial:
            return "Tutorial";
        case E_GameType::SaleScreen:
            return "SaleScreen";
    }
    return {};
}

}  // namespace game
