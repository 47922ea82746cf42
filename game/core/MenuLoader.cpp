/*
 * Registers MenuLoader under its name during static initialisation; Start then requests the
 * main-menu level.
 */
#include "game/core/MenuLoader.h"

#include "game/core/Game.h"

namespace game {
namespace {

const auto s_type = ComponentType<MenuLoader>("MenuLoader");

}  // namespace

void MenuLoader::Start() {
    SceneLoader::LoadScene(Game::MainMenuLevelName());
}

}  // namespace game
