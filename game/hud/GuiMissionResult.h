#pragma once
// The result screen of a mission, made by the mission. So far it keeps what it was told to show:
// success or failure, the arena wave and score, and the callback of its button.

#include <functional>

namespace game {

class GuiMissionResult {
public:
    using TouchDelegate = std::function<void()>;

    void Init() { m_Initialised = true; }
    void ShowMissionResult(bool success, TouchDelegate touchDelegate);
    void HideMissionResult() { m_Shown = false; }
    void SetArenaScore(int wave, int score);

    bool Initialised() const { return m_Initialised; }
    bool IsShown() const { return m_Shown; }
    bool Success() const { return m_Success; }
    int Wave() const { return m_Wave; }
    int Score() const { return m_Score; }
    const TouchDelegate& Delegate() const { return m_Delegate; }

private:
    bool m_Initialised = false;
    bool m_Shown = false;
    bool m_Success = false;
    int m_Wave = 0;
    int m_Score = 0;
    TouchDelegate m_Delegate;
};

}  // namespace game
