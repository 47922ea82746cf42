#include "game/hud/GuiMissionResult.h"

#include <utility>

namespace game {

void GuiMissionResult::ShowMissionResult(bool success, TouchDelegate touchDelegate) {
    m_Shown = true;
    m_Success = success;
    m_Delegate = std::move(touchDelegate);
}

void GuiMissionResult::SetArenaScore(int wave, int score) {
    m_Wave = wave;
    m_Score = score;
}

}  // namespace game
